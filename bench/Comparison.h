// A piece of work and what it is measured against. The two take turns, so a busy moment of the machine hits both.
#pragma once

#include <QElapsedTimer>
#include <QString>

#include <ctime>
#include <functional>
#include <vector>

namespace bench {

struct Cost
{
    double Milliseconds = 0;
    double ProcessorMilliseconds = 0;
    int Statements = 0; // round trips to a server, begin and commit included
    int Commits = 0;
    double PeakMegabytes = 0;
};

// Sets the stage, does the work once and tells what the work alone cost.
using Side = std::function<Cost()>;

struct Comparison
{
    QString Name;
    QString AgainstName;
    double Target; // the highest ratio of the times that will do
    int Repetitions;
    Side Work;
    Side Against;
    double MemoryTarget = 0;
    int ExpectedCommits = -1;             // none expected of the work when -1
    std::function<QString()> Detail = {}; // a line more, under the medians
};

// The time and the processor's time since it was started.
class Stopwatch
{
public:
    Stopwatch();

    Cost Elapsed() const;

private:
    QElapsedTimer m_watch;
    std::clock_t m_processor;
};

Cost Time(const std::function<void()>& work);

// Ends the run: the time of work that was not done would mean nothing.
void Require(bool condition, const char* expectation);

// Prints a line of medians for each.
void RunAll(const std::vector<Comparison>& comparisons);

} // namespace bench
