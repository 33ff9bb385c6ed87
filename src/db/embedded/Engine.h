// Runs T-SQL batches, procedures and functions on one SQLite file. Each is prepared on first use and stays so.
#pragma once

#include "db/Connection.h"
#include "db/embedded/Catalog.h"
#include "db/embedded/Functions.h"

namespace db::embedded {

class Translator;

class Engine
{
public:
    Engine(const QString& path, Catalog& catalog, Clock clock);
    Q_DISABLE_COPY_MOVE(Engine)

    Sqlite& File() { return m_sqlite; }

    Reply RunBatch(const QString& sql, const Arguments& values);
    Reply Call(const ObjectName& name, const Arguments& arguments, bool takesOutput = false);

    // Runs a script one statement at a time, so that each may use what the one before it made.
    void RunScript(Tokens script);
    // Throws when the routine could not run.
    void Prepare(const ObjectName& name);

    // A write transaction takes the lock at once, so that it never has to give up half way.
    void Begin();
    void Commit();
    void Rollback();

private:
    struct Step
    {
        enum class Kind { Read, Write, Assign, Call };

        Kind What;
        Statement Sql; // for Assign and Call, a query that gives the value or the arguments
        int Target = 0;
        ObjectName Procedure = {};
    };

    struct Program
    {
        std::vector<Variable> Variables;
        std::vector<Step> Steps;
        int PlaceholderCount = 0;
    };

    const Routine& Require(const ObjectName& name);
    Program& ProgramOf(const Routine& routine);
    Program Compile(Tokens body, std::vector<Variable> parameters);
    void CompileStatement(Tokens statement, Program& program, Translator& translator);
    Reply Run(Program& program, QVariantList& values);
    Reply RunSteps(Program& program, QVariantList& values);

    Catalog& m_catalog;
    Sqlite m_sqlite;
    std::map<QString, Program> m_batches;
    std::map<const Routine*, Program> m_routines;
};

} // namespace db::embedded
