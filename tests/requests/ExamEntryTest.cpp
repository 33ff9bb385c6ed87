#include "requests/ExamEntry.h"

#include "core/ItemChecks.h"
#include "hospital/clsCodeSearch.h"
#include "support/ProgramTest.h"

namespace requests {
namespace {

using namespace test;
using namespace exam_column;

// A nurse who types exact codes, so that no pick list opens, and marks every laboratory exam stat.
class Typist : public ExamEntryDialogs
{
public:
    Typist(db::Connection& db, QString idNum) : m_db(db), m_codes(nullptr, db), m_idNum(std::move(idNum)) {}

    void Show(const base::Notice& notice) override { Said << notice.Text; }
    std::optional<ExamChoice> FindExam(const QString& department, const QString& typed) override
    {
        // Only LB is searched as a laboratory exam; any other department code falls to the X-ray
        // search.
        const auto exam = m_codes.RequestExam(
            department == "LB" ? hospital::RequestExamMode::Laboratory : hospital::RequestExamMode::Xray, typed);
        if (!exam)
            return std::nullopt;
        return ExamChoice{exam->ResultCode, exam->Name, exam->LabSectionID, exam->Rates};
    }
    RemarksAnswer AskRemarks(const QString&) override { return {"Y", "LINE\r\nBREAK"}; }
    QString OtherRateLetter() override { return "A"; }
    bool IsPending(const QString& code) override
    {
        // Asks for this one patient and with LB fixed, whatever department the entry was opened
        // for.
        const bool isPending = core::ItemChecks(m_db).PendingSince({m_idNum, code, "LB"}).has_value();
        if (isPending)
            Said << "pending";
        return isPending;
    }
    bool IsRefusedAsPostedToday(const QString&) override { return false; }

    QStringList Said;

private:
    db::Connection& m_db;
    hospital::clsCodeSearch m_codes;
    QString m_idNum;
};

class ExamTyping : public ProgramTest
{
protected:
    QString Row(int row) const
    {
        // Seven cells are joined by six bars, so an emptied row reads "||||||".
        QStringList cells;
        for (int column = 0; column < Count; ++column)
            cells << m_entry.Text({row, column});
        return cells.join('|');
    }

    Typist m_typist{Db(), "20003"};
    OrdersModel m_orders;
    // Built from the typist and the orders, so both must be declared above it.
    ExamEntry m_entry{m_typist, "LB", "C", m_orders};
};

TEST_F(ExamTyping, EnterLooksUpPricesAndMovesOn)
{
    // Without a code in the row, Enter on Stat names no next cell and only leaves a message.
    EXPECT_EQ(m_entry.Enter({0, Stat}, "Y"), std::nullopt);
    EXPECT_THAT(m_typist.Said.value(0), HasText("Type the Examination Code"));

    EXPECT_EQ(m_entry.Enter({0, Code}, "30501"), (base::Cell{0, Stat}));
    EXPECT_EQ(Row(0), "30501|MAGNESIUM|1|430|C|Y|LINE  BREAK");
    // The looked-up row was the last, so an empty one has been added below it.
    EXPECT_EQ(m_entry.RowCount(), 2);
    EXPECT_EQ(m_entry.Enter({0, Stat}, "N"), (base::Cell{0, Remarks}));
    EXPECT_EQ(m_entry.Enter({0, Remarks}, "FASTING"), (base::Cell{1, Code}));

    // A room class beyond E has no laboratory price.
    ExamEntry ward(m_typist, "LB", "F", m_orders);
    ward.Enter({0, Code}, "302");
    EXPECT_EQ(ward.Text({0, Amount}), "");
    EXPECT_EQ(ward.Text({0, Qty}), "1");
}

TEST_F(ExamTyping, RepeatsAndPendingExamsEmptyTheirRow)
{
    m_entry.Enter({0, Code}, "30501");
    // The row itself is no repeat, even when it is no longer the last.
    EXPECT_EQ(m_entry.Enter({0, Code}, "30501"), (base::Cell{0, Stat}));
    // Nor is the same code typed below it and not looked up yet.
    m_entry.Commit({1, Code}, "30501");
    EXPECT_EQ(m_entry.Enter({0, Code}, "30501"), (base::Cell{0, Stat}));
    EXPECT_TRUE(m_typist.Said.isEmpty());

    // Enter, unlike the Commit above, looks the code up, and only now does it count as a repeat of
    // row 0.
    m_entry.Enter({1, Code}, "30501");
    EXPECT_EQ(m_typist.Said.value(0), "Can't request the same examination.");
    EXPECT_EQ(Row(1), "||||||");

    // The blanks around 302 show that they play no part in the comparison with the orders.
    m_orders.Append({.Dept = "LB", .Code = " 302 "});
    m_entry.Enter({1, Code}, "302");
    EXPECT_EQ(m_typist.Said.value(1), "Examination is already in the Orders List.");

    m_entry.Enter({1, Code}, "303");
    EXPECT_EQ(m_typist.Said.value(2), "pending");
    EXPECT_EQ(Row(1), "||||||");
}

TEST_F(ExamTyping, OnlyLookedUpRowsAreAcceptedAndDeletingKeepsTheFirstRow)
{
    m_entry.Enter({0, Code}, "30501");
    m_entry.Commit({1, Code}, "30");    // typed, never looked up
    m_entry.Commit({0, Remarks}, "AM"); // still in the box when Accept is pressed
    const auto accepted = m_entry.Accepted();
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(QStringList({accepted[0].Dept, accepted[0].Code, accepted[0].Remarks}),
              (QStringList{"LB", "30501", "AM"}));

    // A typed code is enough to qualify a row, even though Accepted has just left this one out.
    EXPECT_TRUE(m_entry.IsQualified(1));
    m_entry.DeleteRow(1);
    EXPECT_EQ(m_entry.RowCount(), 1);
    // Deleting the sole row leaves an empty one in its place, so the count stays at 1.
    m_entry.DeleteRow(0);
    EXPECT_EQ(m_entry.RowCount(), 1);
    EXPECT_FALSE(m_entry.IsQualified(0));
}

} // namespace
} // namespace requests
