#include "treatment_sheets/frmTreatmentSheet.h"

#include "core/Reports.h"
#include "core/Session.h"
#include "treatment_sheets/SheetFields.h"
#include "treatment_sheets/TreatmentSheetStore.h"
#include "treatment_sheets/Typing.h"
#include "ui/Guard.h"
#include "ui/KeyFilters.h"
#include "ui_frmTreatmentSheet.h"

#include <QKeyEvent>

namespace treatment_sheets {
namespace {

struct PaymentMode
{
    const char* Name;
    bool TakesTreatmentNumber;
    bool TakesSpecification;
};

constexpr PaymentMode PaymentModes[] = {{"PHILHEALTH", true, false},
                                        {"DSWD", true, false},
                                        {"PCSO", true, false},
                                        {"CASHOUT", false, false},
                                        {"OTHERS(SPECIFY)", false, true}};

// Pages within a page would keep Ctrl+Tab to themselves for ever: past either end, it turns the outer page.
void LetCtrlTabOut(QTabWidget* pages)
{
    ui::OnEvent(pages, QEvent::KeyPress, [pages](QEvent* event) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool isPastAnEnd = (key == Qt::Key_Tab && pages->currentIndex() == pages->count() - 1) ||
                                 (key == Qt::Key_Backtab && pages->currentIndex() == 0);
        if (isPastAnEnd)
            event->ignore();
        return isPastAnEnd;
    });
}

} // namespace

frmTreatmentSheet::frmTreatmentSheet(QWidget* parent, core::Session& session, db::Record sheet)
    : Dialog(parent), m_ui(std::make_unique<Ui::frmTreatmentSheet>()), m_session(session), m_sheet(std::move(sheet))
{
    m_ui->setupUi(this);
    IgnoreEscape();
    TurnPagesFromOutside(m_ui->sstabTreatment);
    LetCtrlTabOut(m_ui->SSTab1);
    m_ui->SSTab1->setFocusPolicy(Qt::NoFocus); // on turning to the page, typing goes to the readings and not to a tab
    for (QComboBox* list : findChildren<QComboBox*>()) {
        list->setCompleter(nullptr);
        list->setItemText(0, " "); // the blank entry is stored as one blank, which a form file cannot hold
    }
    for (QComboBox* list : {m_ui->cmbHeparin, m_ui->cmbTreatmentMode, m_ui->cmbPaymentMode})
        CompleteFromEntries(list);
    for (QLineEdit* staff : {m_ui->txtPrimed, m_ui->txtInitiated, m_ui->txtProcessed, m_ui->txtTerminated})
        ui::FilterKeys(staff, ui::UpperCaseKey);

    ui::Connect(m_ui->cmbPaymentMode, &QComboBox::editTextChanged, this, [this] { FollowPaymentMode(); });
    ui::OnClick(m_ui->cmdSave, [this] { Save(); });
    ui::OnClick(m_ui->cmdPrint, [this] { Print(); });

    m_fields = SetUpFields(*m_ui);
    m_fields.Load(m_sheet);
    m_ui->cmdPrint->setHidden(m_sheet["RequestNum"].isEmpty());
    m_ui->txtHGB->setFocus();
}

frmTreatmentSheet::~frmTreatmentSheet() = default;

// A text that is none of the modes leaves both boxes as they are.
void frmTreatmentSheet::FollowPaymentMode()
{
    for (const PaymentMode& mode : PaymentModes) {
        if (m_ui->cmbPaymentMode->currentText() == mode.Name) {
            m_ui->txtTreatmentNum->setEnabled(mode.TakesTreatmentNumber);
            m_ui->txtOthers->setEnabled(mode.TakesSpecification);
        }
    }
}

void frmTreatmentSheet::Save()
{
    db::Record sheet = m_sheet;
    m_fields.Save(sheet);
    TreatmentSheetStore(m_session.Db()).Save(sheet, m_session.User().EmployeeCode);
    accept();
}

// Prints what is stored, not what is on the screen.
void frmTreatmentSheet::Print()
{
    core::ShowReport(this, m_session,
                     {.How = core::Opener::OpenHemoReport,
                      .Template = "TreatmentSheetReport.RPT",
                      .Values = {m_sheet["RequestNum"]},
                      .Caption = "Print ChargeSlip"});
}

} // namespace treatment_sheets
