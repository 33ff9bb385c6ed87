#include "support/Workbooks.h"

#include "base/Numbers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

#include <stdexcept>

namespace test {
namespace {

QString Joined(const QStringList& cells)
{
    return cells.isEmpty() ? QString() : cells.join(" | ") + '\n';
}

} // namespace

std::vector<ReadSheet> ReadWorkbook(const QString& path)
{
    QProcess reader;
    reader.start(WORKBOOK_READER, {path});
    if (!reader.waitForFinished(120'000) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0)
        throw std::runtime_error("The workbook could not be read: " + reader.readAllStandardError().toStdString() +
                                 reader.errorString().toStdString());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reader.readAllStandardOutput(), &error);
    if (error.error != QJsonParseError::NoError)
        throw std::runtime_error("The reader wrote no JSON: " + error.errorString().toStdString());

    std::vector<ReadSheet> sheets;
    for (const QJsonValue sheetValue : document.array()) {
        ReadSheet& sheet = sheets.emplace_back();
        sheet.Name = sheetValue["name"].toString();
        for (const QJsonValue width : sheetValue["widths"].toArray())
            sheet.Widths.push_back(width.toDouble());
        for (const QJsonValue height : sheetValue["heights"].toArray())
            sheet.Heights.emplace_back(height[0].toInt(), height[1].toDouble());
        for (const QJsonValue range : sheetValue["merged"].toArray()) {
            std::vector<int>& merged = sheet.Merged.emplace_back();
            for (const QJsonValue edge : range.toArray())
                merged.push_back(edge.toInt());
        }
        for (const QJsonValue rowValue : sheetValue["rows"].toArray()) {
            std::vector<ReadCell>& row = sheet.Rows.emplace_back();
            for (const QJsonValue cellValue : rowValue.toArray()) {
                const QJsonArray cell = cellValue.toArray();
                row.push_back(
                    {cell[0].toInt(), cell[1].toString(), cell[2].toVariant(), cell[3].toString(), cell[4].toBool()});
            }
        }
    }
    return sheets;
}

QString SheetsText(const std::vector<ReadSheet>& sheets)
{
    QString text;
    for (const ReadSheet& sheet : sheets) {
        for (const auto& row : sheet.Rows) {
            QStringList cells;
            for (const ReadCell& cell : row) {
                if (cell.Type == "number")
                    cells << (cell.Format == "General" ? base::NumberText(cell.Value.toDouble())
                                                       : base::FormatNumber(cell.Value.toDouble(), cell.Format));
                else if (!cell.Value.toString().isEmpty())
                    cells << cell.Value.toString();
            }
            text += Joined(cells);
        }
    }
    return text;
}

QString LinesText(const std::vector<printing::Line>& lines)
{
    QString text;
    for (const printing::Line& line : lines) {
        QStringList cells;
        for (const printing::Cell& cell : line.Cells) {
            if (!cell.Text.isEmpty())
                cells << cell.Text;
        }
        text += Joined(cells);
    }
    return text;
}

} // namespace test
