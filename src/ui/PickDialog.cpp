/*
 * Runs one look-up as a modal window. The constructor puts the PickList's settings into the
 * controls, connects the keys and makes the first search; each edit of the box then searches
 * again. Enter, a choice in the list and the Select button all end in PickCurrent, which accepts
 * only when there is a current row. Pick reads that row from the dialog after it closes.
 */
#include "ui/PickDialog.h"

#include "ui/Dialog.h"
#include "ui/Guard.h"
#include "ui/KeyFilters.h"
#include "ui_PickDialog.h"

#include <QKeyEvent>

namespace ui {
namespace {

using Box = PickList::Box;

class PickDialog : public Dialog
{
public:
    PickDialog(QWidget* parent, const PickList& list) : Dialog(parent), m_list(list)
    {
        m_ui.setupUi(this);
        ApplyProfile();

        // textEdited reports only the user's edits, not setText, so a row's text copied into the
        // box by CopyToBox starts no new search.
        Connect(m_ui.txtSearch, &QLineEdit::textEdited, this, [this] { Search(); });
        OnEnter(m_ui.txtSearch, [this] { PickCurrent(); });
        OnKey(m_ui.txtSearch, Qt::Key_Down, [this] { m_ui.grdDispWindow->setFocus(); });
        OnFocus(m_ui.txtSearch, [this] { m_ui.txtSearch->selectAll(); });
        OnEvent(m_ui.grdDispWindow, QEvent::KeyPress, [this](QEvent* event) { return TypeInList(event); });
        Connect(m_ui.grdDispWindow, &ListGrid::Chosen, this, [this] { PickCurrent(); });
        Connect(m_ui.grdDispWindow, &ListGrid::CurrentRowChanged, this, [this](const db::Row& row) { CopyToBox(row); });
        OnClick(m_ui.cmdSelect, [this] { PickCurrent(); });
        OnClick(m_ui.cmdCancel, [this] { reject(); });

        // Comes after ApplyProfile, since it searches for the text and fills the columns set
        // there.
        Search();
        if (HasSearchBox()) {
            m_ui.txtSearch->setFocus();
            m_ui.txtSearch->selectAll();
        } else {
            (m_ui.grdDispWindow->RowCount() > 0 ? static_cast<QWidget*>(m_ui.grdDispWindow) : m_ui.cmdCancel)
                ->setFocus();
        }
    }

    std::optional<db::Row> Picked() const { return m_ui.grdDispWindow->CurrentRow(); }

private:
    bool HasSearchBox() const { return m_list.SearchBox == Box::Capitals || m_list.SearchBox == Box::AsTyped; }

    void ApplyProfile()
    {
        setObjectName(m_list.Name);
        setWindowTitle(m_list.Title);
        m_ui.lblHeading->setText(m_list.Heading.isEmpty() ? m_list.Title : m_list.Heading);
        m_ui.lblSubheading->setText(m_list.Subheading);
        m_ui.lblSubheading->setHidden(m_list.Subheading.isEmpty());
        m_ui.lblHint->setText(m_list.Hint);
        m_ui.chkAutoSearch->setVisible(m_list.ShowsAutoSearch);
        m_ui.txtSearch->setText(m_list.Text);
        m_ui.txtSearch->setEnabled(HasSearchBox());
        m_ui.txtSearch->setHidden(m_list.SearchBox == Box::Hidden);
        if (m_list.SearchBox == Box::Capitals)
            FilterKeys(m_ui.txtSearch, UpperCaseKey);
        m_ui.grdDispWindow->SetColumns(m_list.Columns);
        m_ui.grdDispWindow->SetEmptyText("Nothing matches.");
    }

    void Search()
    {
        // A search that fails must not leave rows to pick that belong to another text.
        m_ui.grdDispWindow->Clear();
        m_ui.cmdSelect->setEnabled(false);

        const db::Rows rows = m_list.Search(m_ui.txtSearch->text());
        m_ui.grdDispWindow->SetRows(rows);
        // The first row becomes current, so Enter in the search box can pick it without a visit to
        // the list.
        m_ui.grdDispWindow->SetCurrentPosition(0);
        m_ui.grdDispWindow->setEnabled(!rows.IsEmpty());
        m_ui.cmdSelect->setEnabled(!rows.IsEmpty());
    }

    void CopyToBox(const db::Row& row)
    {
        // Only while the user is in the list: a search sets the current row too, and must not
        // overwrite what is being typed.
        if (m_list.CopiesRowToBox && m_ui.grdDispWindow->hasFocus())
            m_ui.txtSearch->setText(row.Text(0));
    }

    bool TypeInList(QEvent* event)
    {
        const auto* press = static_cast<QKeyEvent*>(event);
        // Enter and Backspace carry control characters as text, which are not printable; hence the
        // separate test for Backspace below.
        const bool isCharacter = !press->text().isEmpty() && press->text().front().isPrint();
        if (isCharacter && m_list.AnyKeyInListPicks) {
            PickCurrent();
            return true;
        }
        if (!HasSearchBox() || !(isCharacter || press->key() == Qt::Key_Backspace))
            return false;
        m_ui.txtSearch->setFocus();
        // Taking the focus selects the whole text, and the key would replace it. With the caret at
        // the end, "E" typed after "REY" gives "REYE".
        m_ui.txtSearch->end(false);
        QCoreApplication::sendEvent(m_ui.txtSearch, event);
        return true;
    }

    void PickCurrent()
    {
        if (Picked())
            accept();
    }

    Ui::PickDialog m_ui;
    // A reference: the caller's list must outlive the dialog, as it does in Pick.
    const PickList& m_list;
};

} // namespace

std::optional<db::Row> Pick(QWidget* parent, const PickList& list)
{
    PickDialog dialog(parent, list);
    return dialog.exec() == QDialog::Accepted ? dialog.Picked() : std::nullopt;
}

} // namespace ui
