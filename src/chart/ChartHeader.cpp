#include "chart/ChartHeader.h"

#include "base/Dates.h"
#include "ui/Controls.h"
#include "ui/Guard.h"
#include "ui/KeyFilters.h"
#include "ui_ChartHeader.h"

#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>

namespace chart {
namespace {

// A tip of this many lines of this many characters still fits the unit's screen; a longer text is ended by "…" there
// and may be read whole in its box.
constexpr qsizetype TipLineLength = 100;
constexpr qsizetype TipLines = 36;

// The width that the box gives its text: inside its frame, padding and margins.
int TextRoom(const QLineEdit* box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->contentsRect();
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    constexpr int CaretMargin = 2;
    return contents.width() - box->textMargins().left() - box->textMargins().right() - 2 * CaretMargin;
}

// Lines of the text broken at blanks where they can be, and inside a word that is longer than a line.
QStringList TipLinesOf(const QString& text)
{
    QStringList lines;
    for (const QString& paragraph : text.split('\n')) {
        qsizetype start = 0;
        do {
            qsizetype end = std::min(start + TipLineLength, paragraph.size());
            qsizetype next = end;
            if (const qsizetype blank = paragraph.lastIndexOf(' ', end); end < paragraph.size() && blank > start) {
                end = blank;
                next = blank + 1;
            }
            lines << paragraph.mid(start, end - start);
            start = next;
        } while (start < paragraph.size() && lines.size() <= TipLines);
        if (lines.size() > TipLines) {
            lines.resize(TipLines);
            lines.back() += "…";
            break;
        }
    }
    return lines;
}

// The whole text as the box's tip while the box is too narrow to show it, and no tip once it fits.
void TipWhenCutOff(QLineEdit* box)
{
    const QString text = box->text();
    const bool fits = box->fontMetrics().horizontalAdvance(text) <= TextRoom(box);
    box->setToolTip(fits ? QString() : Qt::convertFromPlainText(TipLinesOf(text).join('\n'), Qt::WhiteSpacePre));
}

} // namespace

ChartHeader::ChartHeader(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::ChartHeader>())
{
    m_ui->setupUi(this);
    ui::FilterKeys(m_ui->txtPatient, ui::UpperCaseKey);
    // Tab passes over the boxes that only show, on its way to the pages.
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        if (box->isReadOnly())
            box->setFocusPolicy(Qt::ClickFocus);
        connect(box, &QLineEdit::textChanged, box, [box] { TipWhenCutOff(box); });
        ui::OnEvent(box, QEvent::Resize, [box](QEvent*) {
            TipWhenCutOff(box);
            return false;
        });
    }
    Clear();
}

ChartHeader::~ChartHeader() = default;

void ChartHeader::Clear()
{
    for (QLineEdit* box : findChildren<QLineEdit*>())
        box->setText(" ");
    for (QLineEdit* box : {m_ui->txtAge, m_ui->txtBT, m_ui->txtAdiet})
        box->clear();
}

void ChartHeader::ShowPatient(const core::ChartPatient& patient)
{
    m_ui->txtId->setText(patient.IdNum);
    m_ui->txtPno->setText(patient.HospNum);
    if (!patient.IsLoaded() && patient.AdmissionDate.isNull())
        return;
    const QString birthDate = patient.BirthDate.isValid() ? base::FormatDate(patient.BirthDate) : QString();
    const QString admitted = patient.AdmissionDate.isValid() ? base::FormatDate(patient.AdmissionDate.date()) : "";
    m_ui->txtPatient->setText(patient.Name);
    m_ui->txtSex->setText(patient.Sex);
    m_ui->txtStatus->setText(patient.CivilStatus);
    m_ui->txtDob->setText(birthDate);
    m_ui->txtAge->setText(patient.Age);
    m_ui->txtRoom->setText(patient.RoomID);
    m_ui->txtDoctor1->setText(patient.AttendingDoctor1.Name);
    m_ui->txtDoctor2->setText(patient.AttendingDoctor2.Name);
    m_ui->txtDateAdmitted->setText(admitted);
    if (patient.IsInPatient()) {
        m_ui->txtBT->setText(patient.BloodType);
        m_ui->txtDiagnosis->setText(patient.History.AdmittingDiagnosis);
        m_ui->txtAdiet->setText(patient.Diet);
    } else {
        m_ui->txtDoctor3->setText(patient.AttendingDoctor3.Name);
        m_ui->txtBp->setText(patient.BloodPressure);
        m_ui->txtATemp->setText(patient.Temperature);
        m_ui->txtAWt->setText(patient.Weight);
    }
    for (QLineEdit* box : findChildren<QLineEdit*>())
        box->setCursorPosition(0);
}

void ChartHeader::ShowAccount(const ChartAccount& account)
{
    ui::ShowText(m_ui->txtAccountNum, account.Number);
    ui::ShowText(m_ui->txtAccount, account.Name);
}

void ChartHeader::ShowDiet(const QString& diet)
{
    ui::ShowText(m_ui->txtAdiet, diet);
}

bool ChartHeader::IsPatientShown() const
{
    return !m_ui->txtPatient->text().startsWith(' ') && !m_ui->txtPatient->text().isEmpty();
}

} // namespace chart
