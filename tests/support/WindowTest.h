// The fixture for tests of windows: it answers the modal dialogs that the test expects, in order.
#pragma once

#include "support/Driver.h"
#include "support/TestDatabase.h"

#include <QMessageBox>

#include <deque>

namespace test {

// Say what will open, then do what opens it. A dialog that was not expected, or that its answer leaves open,
// fails the test and is closed. So does an expected one that never came, and one opened inside a transaction.
// What an answer expects in its turn comes before whatever else is waiting.
class WindowTest : public testing::Test
{
public:
    using Answer = std::function<void(Driver&)>;

    void ExpectDialog(const QString& objectName, Answer answer);
    // The whole text must match.
    void ExpectMessage(const QString& text, QMessageBox::StandardButton answer = QMessageBox::Ok);
    // Title and icon too.
    void ExpectMessage(const base::Notice& notice, QMessageBox::StandardButton answer = QMessageBox::Ok);
    void ExpectMessageWith(const QString& part, QMessageBox::StandardButton answer = QMessageBox::Ok);
    // Answers only once the work is done, as another workstation may do it while the user reads the question.
    void ExpectMessageWhile(const QString& text, std::function<void()> meanwhile, QMessageBox::StandardButton answer);

    // For a sweep, which can't know what will open: answers each dialog that was not expected.
    void AnswerOtherDialogs(Answer answer) { m_otherwise = std::move(answer); }

    // True when everything expected so far has opened.
    bool NothingIsAwaited() const { return m_expected.empty(); }
    // For a test in which a dialog may or may not come.
    void ForgetExpectations() { m_expected.clear(); }

    TestDatabase& Db() { return m_db; }

protected:
    WindowTest();
    ~WindowTest() override;

private:
    struct Expectation
    {
        QString Description;
        std::function<bool(QWidget&)> Matches;
        Answer Reply;
    };
    class Watcher;

    void Expect(Expectation expectation);
    void ExpectBox(const QString& description, std::function<bool(QMessageBox&)> matches,
                   QMessageBox::StandardButton answer, std::function<void()> meanwhile = {});
    void AnswerDialog(QDialog& dialog);

    TestDatabase m_db;
    std::deque<Expectation> m_expected;
    Answer m_otherwise;
    size_t m_addedByAnswer = 0; // how many at the front the answer now running has added
    int m_depth = 0;
    std::unique_ptr<Watcher> m_watcher;
};

} // namespace test
