/*
 * Shows laboratory results as a list coloured by section, and keeps the same load's table by day
 * in a second, hidden grid. Load fills both: the list takes the rows directly, while the table
 * goes through LabTableModel, which also paints its cells. The buttons run the actions given by
 * the owner, who can ask for the chosen result with CurrentRow.
 */
#include "results/LabPane.h"

#include "ui/Look.h"
#include "ui_LabPane.h"

#include <QAbstractTableModel>

namespace results {

// A twip is 1/1440 inch, so at 96 pixels to the inch one pixel is 1440 / 96 = 15 twips.
constexpr int TwipsPerPixel = 15;

struct SectionColourRow
{
    const char* Section;
    QColor Background;
};

// Compared exactly, as the laboratory names its sections.
const SectionColourRow SectionColours[] = {
    {"BLOOD CHEMISTRY", {255, 192, 192}}, {"HEMATOLOGY", {255, 128, 128}},          {"SEROLOGY", {255, 128, 0}},
    {"HISTOPATHOLOGY", {255, 255, 128}},  {"MICBIOLOGY", {128, 255, 128}},          {"BLOOD BANK", {128, 255, 255}},
    {"VIROLOGY", {128, 128, 255}},        {"CLINICAL MICROSCOPY", {255, 128, 255}},
};

// Blanks around the name are dropped, but case counts. An unknown section gives an invalid colour,
// which callers can tell by isValid().
QColor SectionColour(const QString& sectionName)
{
    const QString section = sectionName.trimmed();
    for (const SectionColourRow& row : SectionColours) {
        if (section == QLatin1String(row.Section))
            return row.Background;
    }
    return {};
}

// A read-only model over one LabTable, replaced as a whole at each load.
class LabTableModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetTable(LabTable table)
    {
        // The change must lie between the two reset calls, so that views drop their old indexes
        // and read the new row and column counts.
        beginResetModel();
        m_table = std::move(table);
        endResetModel();
    }
    const LabTable& Table() const { return m_table; }

    // A valid parent has no children, as Qt expects of a flat table.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_table.RowCount(); }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : m_table.ColumnCount();
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole)
            return m_table.Cell(index.row(), index.column());
        // Row 0 and the fixed columns act as headings and keep the default look. With FixedColumns
        // at 2, cell (1, 2) is coloured, but (0, 2) and (1, 1) are not.
        if (role == Qt::BackgroundRole && index.row() > 0 && index.column() >= m_table.FixedColumns &&
            m_table.Background.isValid())
            return m_table.Background;
        return {};
    }

private:
    LabTable m_table;
};

// The table model has the pane as its Qt parent, which deletes it.
LabPane::LabPane(QWidget* parent, Actions actions)
    : QWidget(parent), m_ui(std::make_unique<Ui::LabPane>()), m_table(new LabTableModel(this))
{
    m_ui->setupUi(this);
    m_ui->cmdExitResultL_0->setIcon(ui::Icon("exit"));
    m_ui->cmdExitResultL_0->setToolTip("Close the chart");
    m_ui->mshflexLab->SetColumns({{"Request No.", "RequestNum", 67},
                                  {"Result Date/Time", "ResultDate", 165},
                                  {"Exam. Code", "LabExamID", 67},
                                  {"Exam. Name", "LabExam", 267},
                                  {"Section Name", "SectionName", 133},
                                  {"Reference", "Reference", 67}});
    m_ui->mshflexLab->SetSorting(ui::ListGrid::Sorting::None);
    m_ui->mshflexLab->SetRowColours([](const db::Row& result) { return SectionColour(result.Text("SectionName")); });
    m_ui->mshflexLab->Clear();
    // The table by day is filled at each load, but the chart doesn't show it.
    m_ui->mshflexLabTabular->setModel(m_table);
    m_ui->mshflexLabTabular->hide();
    m_ui->cmdTabular->hide();
    ui::OnClick(m_ui->cmdExitResultL_1, std::move(actions.Refresh));
    ui::OnClick(m_ui->cmdExitResultL_0, std::move(actions.Exit));
    // The action is moved into this button, so choosing a row clicks the button instead of calling
    // the action itself.
    ui::OnClick(m_ui->cmdLabView, std::move(actions.View));
    // Enter on a result, or a double click, views it as View does.
    ui::Connect(m_ui->mshflexLab, &ui::ListGrid::Chosen, this, [this] { m_ui->cmdLabView->click(); });
}

LabPane::~LabPane() = default;

void LabPane::Load(const db::Rows& results, const LabTable& table)
{
    ui::ListGrid* list = m_ui->mshflexLab;
    list->SetRows(results);
    list->setEnabled(!results.IsEmpty());
    // Starts at the last row: five results select position 4. An empty list is skipped, as it
    // would give -1.
    if (!results.IsEmpty())
        list->SetCurrentPosition(results.Count() - 1);

    // The table goes in before the widths, because the view has no such columns until the model
    // reports them.
    m_table->SetTable(table);
    for (int column = 0; column < table.ColumnCount(); ++column) {
        // Widths needs an entry for each column of the table.
        const int twips = table.Widths[static_cast<size_t>(column)];
        // Width 0 means hidden. The flag is set either way, so a column hidden by one load comes
        // back when the next gives it a width, such as 1200 twips for 80 pixels.
        m_ui->mshflexLabTabular->setColumnHidden(column, twips == 0);
        m_ui->mshflexLabTabular->setColumnWidth(column, twips / TwipsPerPixel);
    }
    m_ui->cmdTabular->setEnabled(table.HasExaminations());
}

std::optional<db::Row> LabPane::CurrentRow() const
{
    return m_ui->mshflexLab->CurrentRow();
}

} // namespace results
