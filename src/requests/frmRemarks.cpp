#include "requests/frmRemarks.h"

#include "requests/ExamStore.h"
#include "ui/Dialog.h"
#include "ui/Guard.h"
#include "ui/ListGrid.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace requests {
namespace {

constexpr int RemarksLength = 100;

// Neither Esc nor the window's close box leaves it: the order needs its answer.
class RemarksDialog : public ui::Dialog
{
public:
    explicit RemarksDialog(QWidget* parent) : ui::Dialog(parent)
    {
        IgnoreEscape();
        setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint & ~Qt::WindowContextHelpButtonHint);
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (result() != QDialog::Accepted)
            event->ignore();
    }
};

// What the box holds, each line break as the carriage return and line feed that a pasted break brings. The box keeps
// a break as one character, and the exam entry makes a blank of each of the two.
QString Held(const QPlainTextEdit& box)
{
    return box.toPlainText().replace('\n', "\r\n");
}

// A box of at most so many characters, a line break counting as two, in which Enter moves on instead of breaking
// the line.
QPlainTextEdit* MakeBox(QWidget* parent, const QString& name)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setTabChangesFocus(true);
    box->setFixedHeight(box->fontMetrics().lineSpacing() * 3 + 12);
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box] {
        QString text = box->toPlainText();
        if (Held(*box).length() <= RemarksLength)
            return;
        while (QString(text).replace('\n', "\r\n").length() > RemarksLength)
            text.chop(1);
        box->setPlainText(text);
        box->moveCursor(QTextCursor::End);
    });
    ui::OnEvent(box, QEvent::KeyPress, [box](QEvent* event) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        box->nextInFocusChain()->setFocus(Qt::TabFocusReason);
        return true;
    });
    return box;
}

} // namespace

RemarksAnswer AskRemarks(QWidget* parent, db::Connection& db, const RemarksQuestion& question)
{
    RemarksDialog dialog(parent);
    dialog.setObjectName("frmRemarks");
    dialog.setWindowTitle("Remarks Entry");
    auto* layout = new QGridLayout(&dialog);

    layout->addWidget(new QLabel("Examination Type", &dialog), 0, 0);
    auto* routine = new QRadioButton("&Routine", &dialog);
    routine->setObjectName("Option1_0");
    routine->setChecked(true);
    auto* stat = new QRadioButton("S&tat", &dialog);
    stat->setObjectName("Option1_1");
    layout->addWidget(routine, 0, 1);
    layout->addWidget(stat, 0, 2);

    layout->addWidget(new QLabel("Specimen", &dialog), 1, 0);
    auto* specimenName = new QLabel(&dialog);
    specimenName->setObjectName("lblSpecimen_1");
    specimenName->setFrameShape(QFrame::StyledPanel);
    specimenName->setMinimumWidth(260);
    layout->addWidget(specimenName, 1, 1, 1, 2);
    auto* pickSpecimen = new QPushButton("...", &dialog);
    pickSpecimen->setObjectName("cmdSpecimen");
    pickSpecimen->setToolTip("List the specimens");
    layout->addWidget(pickSpecimen, 1, 3);
    specimenName->setEnabled(question.AsksSpecimen);
    pickSpecimen->setEnabled(question.AsksSpecimen);

    auto* panel = new QWidget(&dialog);
    panel->setObjectName("picSpecimen");
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    auto* heading = new QLabel("Click on the list to select specimen", panel);
    heading->setObjectName("lblHeading");
    heading->setProperty("role", "value");
    panelLayout->addWidget(heading);
    auto* specimens = new ui::ListGrid(panel);
    specimens->setObjectName("mshflexSpecimen");
    specimens->SetColumns({{"List of Specimens", "Description"}});
    panelLayout->addWidget(specimens);
    panel->hide();
    layout->addWidget(panel, 2, 0, 1, 4);
    // A click on the dialog itself, outside its controls, puts the list away without a pick.
    ui::OnEvent(&dialog, QEvent::MouseButtonPress, [panel](QEvent*) {
        panel->hide();
        return false;
    });

    auto* remarksLabel = new QLabel("Remarks (PLS. CONFIRM TO NURSE ON DUTY)", &dialog);
    remarksLabel->setProperty("role", "value");
    layout->addWidget(remarksLabel, 3, 0, 1, 4);
    QPlainTextEdit* remarks = MakeBox(&dialog, "txtRemarks");
    layout->addWidget(remarks, 4, 0, 1, 4);
    auto* reasonLabel = new QLabel("Reason of Procedure ( Excluding Additional Requests )", &dialog);
    reasonLabel->setProperty("role", "value");
    layout->addWidget(reasonLabel, 5, 0, 1, 4);
    layout->addWidget(MakeBox(&dialog, "txtReason"), 6, 0, 1, 4);

    auto* enter = new QPushButton("&Enter", &dialog);
    enter->setObjectName("Command1");
    enter->setProperty("role", "primary");
    enter->setDefault(true);
    layout->addWidget(enter, 7, 3);

    RemarksAnswer answer;
    ui::OnClick(pickSpecimen, [&] {
        const db::Rows rows = ExamStore(db).Specimens(question.ExamID);
        if (rows.IsEmpty())
            return;
        specimens->SetRows(rows);
        panel->show();
        specimens->TakeFocus();
    });
    // A click on a specimen picks it, as Enter does.
    const auto pick = [&](const db::Row& row) {
        specimenName->setText(row.Text("Description"));
        panel->hide();
        remarks->setFocus();
    };
    QObject::connect(specimens, &ui::ListGrid::Chosen, &dialog, pick);
    QObject::connect(specimens, &QAbstractItemView::clicked, &dialog, [&](const QModelIndex& index) {
        if (index.isValid())
            pick(specimens->RowAt(index.row()));
    });
    ui::OnClick(enter, [&] {
        answer.Stat = stat->isChecked() ? "Y" : "N";
        answer.Remarks = Held(*remarks);
        dialog.accept();
    });
    routine->setFocus();
    dialog.exec();
    return answer;
}

} // namespace requests
