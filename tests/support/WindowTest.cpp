#include "support/WindowTest.h"

#include "ui/Messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

namespace test {
namespace {

QString Describe(const QWidget& dialog)
{
    const auto* box = qobject_cast<const QMessageBox*>(&dialog);
    return box ? QString("the message [%1] \"%2\"").arg(box->windowTitle(), box->text()) : dialog.objectName();
}

base::Icon IconOf(const QMessageBox& box)
{
    constexpr base::Icon icons[] = {base::Icon::None, base::Icon::Information, base::Icon::Exclamation,
                                    base::Icon::Critical, base::Icon::Question};
    return icons[box.icon()];
}

} // namespace

class WindowTest::Watcher : public QObject
{
public:
    explicit Watcher(WindowTest& test) : m_test(test) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* dialog =
            event->type() == QEvent::Show && !event->spontaneous() ? qobject_cast<QDialog*>(object) : nullptr;
        if (dialog && dialog->isModal()) {
            EXPECT_FALSE(m_test.m_db.InTransaction()) << Describe(*dialog) << " opened inside a transaction";
            QTimer::singleShot(0, dialog, [this, dialog] { m_test.AnswerDialog(*dialog); });
        }
        return false;
    }

private:
    WindowTest& m_test;
};

WindowTest::WindowTest() : m_watcher(std::make_unique<Watcher>(*this)) {}

WindowTest::~WindowTest()
{
    for (const Expectation& expectation : m_expected)
        ADD_FAILURE() << "Never opened: " << expectation.Description;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void WindowTest::ExpectDialog(const QString& objectName, Answer answer)
{
    Expect({objectName, [=](QWidget& dialog) { return dialog.objectName() == objectName; }, std::move(answer)});
}

void WindowTest::ExpectMessage(const QString& text, QMessageBox::StandardButton answer)
{
    ExpectBox(
        text, [=](QMessageBox& box) { return box.text() == text; }, answer);
}

void WindowTest::ExpectMessage(const base::Notice& notice, QMessageBox::StandardButton answer)
{
    base::Notice shown = notice;
    if (shown.Title.isEmpty())
        shown.Title = ui::ProgramTitle;
    ExpectBox(
        QString::fromStdString(testing::PrintToString(shown)),
        [=](QMessageBox& box) {
            return base::Notice{box.text(), box.windowTitle(), IconOf(box)} == shown;
        },
        answer);
}

void WindowTest::ExpectMessageWith(const QString& part, QMessageBox::StandardButton answer)
{
    ExpectBox(
        "..." + part + "...", [=](QMessageBox& box) { return box.text().contains(part); }, answer);
}

void WindowTest::ExpectMessageWhile(const QString& text, std::function<void()> meanwhile,
                                    QMessageBox::StandardButton answer)
{
    ExpectBox(
        text, [=](QMessageBox& box) { return box.text() == text; }, answer, std::move(meanwhile));
}

void WindowTest::Expect(Expectation expectation)
{
    const size_t place = m_depth > 0 ? std::min(m_addedByAnswer++, m_expected.size()) : m_expected.size();
    m_expected.insert(m_expected.begin() + static_cast<ptrdiff_t>(place), std::move(expectation));
}

void WindowTest::ExpectBox(const QString& description, std::function<bool(QMessageBox&)> matches,
                           QMessageBox::StandardButton answer, std::function<void()> meanwhile)
{
    const auto isMatch = [matches = std::move(matches)](QWidget& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        return box && matches(*box);
    };
    const auto press = [answer, meanwhile = std::move(meanwhile)](Driver& box) {
        if (meanwhile)
            meanwhile();
        QAbstractButton* button = dynamic_cast<QMessageBox&>(box.Window()).button(answer);
        ASSERT_TRUE(button) << Describe(box.Window()) << " has no such button";
        QTest::mouseClick(button, Qt::LeftButton);
    };
    Expect({"the message \"" + description + '"', isMatch, press});
}

void WindowTest::AnswerDialog(QDialog& dialog)
{
    if (!dialog.isVisible())
        return;
    const QPointer<QDialog> watched = &dialog;
    const QString description = Describe(dialog);
    const bool isExpected = !m_expected.empty() && m_expected.front().Matches(dialog);
    if (!isExpected && !m_otherwise) {
        ADD_FAILURE() << "Unexpected: " << description
                      << "\n  awaited: " << (m_expected.empty() ? "nothing" : m_expected.front().Description);
    } else {
        const Answer reply = isExpected ? m_expected.front().Reply : m_otherwise;
        size_t stillWaiting = std::exchange(m_addedByAnswer, 0);
        if (isExpected) {
            m_expected.pop_front();
            stillWaiting = std::max<size_t>(stillWaiting, 1) - 1;
        }
        ++m_depth;
        try {
            Driver driver(dialog);
            reply(driver);
            EXPECT_FALSE(driver.IsOpen()) << description << " was left open";
        } catch (const std::exception& failure) {
            ADD_FAILURE() << "In " << description << ": " << failure.what();
        }
        --m_depth;
        m_addedByAnswer += stillWaiting;
    }
    if (watched && watched->isVisible())
        watched->hide(); // ends its loop without asking anything
}

} // namespace test
