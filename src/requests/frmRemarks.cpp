#include "requests/frmRemarks.h"

#include "requests/ExamStore.h"
#include "ui/Dialog.h"
#include "ui/Guard.h"
#include "ui/ListGrid.h"
#include "ui_frmRemarks.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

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
void LimitBox(QPlainTextEdit* box)
{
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
}

} // namespace

RemarksAnswer AskRemarks(QWidget* parent, db::Connection& db, const RemarksQuestion& question)
{
    RemarksDialog dialog(parent);
    Ui::frmRemarks form;
    form.setupUi(&dialog);
    QLabel* specimenName = form.lblSpecimen_1;
    QPushButton* pickSpecimen = form.cmdSpecimen;
    QWidget* panel = form.picSpecimen;
    ui::ListGrid* specimens = form.mshflexSpecimen;
    QPlainTextEdit* remarks = form.txtRemarks;
    specimenName->setEnabled(question.AsksSpecimen);
    pickSpecimen->setEnabled(question.AsksSpecimen);
    specimens->SetColumns({{"List of Specimens", "Description"}});
    panel->hide();
    // A click on the dialog itself, outside its controls, puts the list away without a pick.
    ui::OnEvent(&dialog, QEvent::MouseButtonPress, [panel](QEvent*) {
        panel->hide();
        return false;
    });
    LimitBox(remarks);
    LimitBox(form.txtReason);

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
    ui::OnClick(form.Command1, [&] {
        answer.Stat = form.Option1_1->isChecked() ? "Y" : "N";
        answer.Remarks = Held(*remarks);
        dialog.accept();
    });
    form.Option1_0->setFocus();
    dialog.exec();
    return answer;
}

} // namespace requests
