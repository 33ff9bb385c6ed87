/*
 * Compiles T-SQL into lists of prepared SQLite steps and runs them. Batches, routine bodies and
 * script statements all pass through Compile, which cuts them at semicolons, and then through
 * RunSteps, whose steps share one list of values. That list runs parallel to the program's
 * variables, parameters first, so what one step assigns the next one sees. Batches are cached by
 * their text and routines by their address. SQLite calls back into the engine for T-SQL functions,
 * in the middle of a running statement.
 */
#include "db/embedded/Engine.h"

#include "db/embedded/Schema.h"
#include "db/embedded/Translator.h"

namespace db::embedded {
namespace {

// The server would cut a long text short without a word; refusing it here shows the fault where it can be seen.
QVariant ValueFor(const Variable& variable, const QVariant& given)
{
    QVariant value = Convert(given, variable.Type);
    const DataType type = variable.Type;
    // Blanks beyond the limit are let through: at size 3, "abc  " leaves only blanks after the cut
    // and is returned unchanged, while "abcd" leaves "d" and throws. Size 0 sets no limit.
    if (type.What == DataType::Kind::Text && type.Size > 0 && !value.toString().mid(type.Size).trimmed().isEmpty())
        throw Error(QString("The value for %1 is longer than %2 characters.").arg(variable.Name.mid(1)).arg(type.Size));
    return value;
}

// The list returned has one value for each parameter, in their order. With three parameters and
// one argument, the second and third come from their defaults. A null that was passed counts as
// given and does not bring in the default.
QVariantList ValuesFor(const Routine& routine, const Arguments& arguments)
{
    if (arguments.size() > std::ssize(routine.Parameters))
        throw Error(QString("%1 was given too many arguments.").arg(routine.Name));

    QVariantList values;
    for (const Variable& parameter : routine.Parameters) {
        if (values.size() < arguments.size())
            values << ValueFor(parameter, arguments[values.size()]);
        else if (parameter.Default)
            values << *parameter.Default;
        else
            throw Error(QString("%1 expects the parameter %2, which was not given.").arg(routine.Name, parameter.Name));
    }
    return values;
}

} // namespace

Engine::Engine(const QString& path, Catalog& catalog, Clock clock) : m_catalog(catalog), m_sqlite(path)
{
    // SQLite looks functions up when it prepares a statement, so these come before any program is
    // compiled.
    AddBuiltIns(m_sqlite, std::move(clock));
    const auto callFunction = [this](const QVariantList& values) {
        const Routine& function = Require({values[0].toString(), values[1].toString()});
        QVariantList arguments = ValuesFor(function, values.mid(2));
        return Convert(RunSteps(ProgramOf(function), arguments).Result.Cell(0, 0), function.Returns);
    };
    m_sqlite.AddFunction(RoutineCall, -1, callFunction, true);
}

Reply Engine::RunBatch(const QString& sql, const Arguments& values)
{
    auto batch = m_batches.find(sql);
    if (batch == m_batches.end())
        batch = m_batches.emplace(sql, Compile(Tokenize(sql), {})).first;

    Program& program = batch->second;
    if (values.size() != program.PlaceholderCount)
        throw Error(QString("The statement takes %1 values, not %2.").arg(program.PlaceholderCount).arg(values.size()));
    // RunSteps lengthens and overwrites its list, so it gets a copy.
    QVariantList working = values;
    return Run(program, working);
}

Reply Engine::Call(const ObjectName& name, const Arguments& arguments, bool takesOutput)
{
    const Routine& procedure = Require(name);
    if (procedure.What != Routine::Kind::Procedure)
        throw Error(QString("%1 is not a procedure.").arg(procedure.Name));

    // The output parameter follows the inputs and starts as null. With two arguments it is
    // values[2], where the procedure's SET leaves the answer that is read back after the run.
    QVariantList values = ValuesFor(procedure, takesOutput ? arguments + Arguments{QVariant()} : arguments);
    // ValuesFor has already refused more values than there are parameters, so this index exists.
    if (takesOutput && !procedure.Parameters[arguments.size()].IsOutput)
        throw Error(QString("%1 has no output parameter there.").arg(procedure.Name));
    Reply reply = Run(ProgramOf(procedure), values);
    if (takesOutput)
        reply.Output = values[arguments.size()];
    return reply;
}

void Engine::RunScript(Tokens script)
{
    std::vector<Variable> variables;
    QVariantList values;
    for (const Tokens statement : Split(script, ";")) {
        Program program = Compile(statement, variables);
        // One statement makes at most one step, so no transaction spans the script unless the
        // caller has begun one.
        Run(program, values);
        variables = program.Variables;
    }
}

void Engine::Prepare(const ObjectName& name)
{
    ProgramOf(Require(name));
}

void Engine::Begin()
{
    m_sqlite.Run("BEGIN IMMEDIATE");
}

void Engine::Commit()
{
    m_sqlite.Run("COMMIT");
}

void Engine::Rollback()
{
    if (m_sqlite.InTransaction()) // SQLite rolls back by itself after some failures
        m_sqlite.Run("ROLLBACK");
}

// The routine's address is the key in m_routines, so the catalog has to keep its routines in place
// while the engine lives.
const Routine& Engine::Require(const ObjectName& name)
{
    const Routine* routine = m_catalog.Find(name);
    if (!routine)
        throw Error(QString("Could not find stored procedure '%1..%2'.").arg(name.Database, name.Name));
    return *routine;
}

Engine::Program& Engine::ProgramOf(const Routine& routine)
{
    if (const auto known = m_routines.find(&routine); known != m_routines.end())
        return known->second;

    std::vector<Token> body = routine.Body;
    // A function's body is a bare expression; the added word makes it a statement.
    if (routine.What == Routine::Kind::Function)
        body.insert(body.begin(), {Token::Kind::Word, "SELECT"});
    try {
        // A map's elements stay where they are when others are added, so the reference holds while
        // nested calls compile more programs.
        return m_routines.emplace(&routine, Compile(body, routine.Parameters)).first->second;
    } catch (const Error& failure) {
        throw Error(routine.Name + ": " + failure.Message());
    }
}

Engine::Program Engine::Compile(Tokens body, std::vector<Variable> parameters)
{
    // Parameters take the first places and each DECLARE appends, so after two parameters the first
    // declared variable has index 2.
    Program program{std::move(parameters)};
    Translator translator(m_catalog, program.Variables);
    for (const Tokens statement : Split(body, ";"))
        CompileStatement(statement, program, translator);
    program.PlaceholderCount = translator.PlaceholderCount();
    // Placeholders and variables are both filled from the one list of values and would take each
    // other's places.
    if (program.PlaceholderCount > 0 && !program.Variables.empty())
        Refuse("? beside variables");
    return program;
}

void Engine::CompileStatement(Tokens statement, Program& program, Translator& translator)
{
    Cursor cursor(statement);
    const Token& verb = cursor.Take();
    const auto queryOf = [&](Tokens values) { return Statement(m_sqlite, "SELECT " + translator.Translate(values)); };
    const auto assignRestTo = [&](const QString& variable) {
        program.Steps.push_back({Step::Kind::Assign, queryOf(cursor.TakeRest()), translator.VariableIndex(variable)});
    };

    if (verb.Is("SELECT")) {
        // SQLite would read the equals sign as a comparison and return its result instead of
        // assigning.
        if (cursor.Peek().What == Token::Kind::Variable && cursor.Peek(1).Is("="))
            Refuse("SELECT @variable =; use SET");
        program.Steps.push_back({Step::Kind::Read, {m_sqlite, translator.Translate(statement)}});
    } else if (verb.Is("INSERT") || verb.Is("UPDATE") || verb.Is("DELETE")) {
        program.Steps.push_back({Step::Kind::Write, {m_sqlite, translator.Translate(statement)}});
    } else if (verb.Is("CREATE")) {
        program.Steps.push_back(
            {Step::Kind::Write, {m_sqlite, TranslateCreate(m_catalog, statement, DefaultDatabase)}});
    } else if (verb.Is("DECLARE")) {
        const QString name = cursor.Take().Value;
        program.Variables.push_back({name, DataType::Read(cursor)});
        if (cursor.Accept("="))
            assignRestTo(name);
        if (!cursor.AtEnd())
            Refuse("DECLARE of several variables");
    } else if (verb.Is("SET") && cursor.Peek().What == Token::Kind::Variable) {
        const QString name = cursor.Take().Value;
        cursor.Expect("=");
        assignRestTo(name);
    } else if (verb.Is("EXEC")) {
        // The leading NULL keeps the query whole for a procedure without arguments.
        const ObjectName procedure = ObjectName::Read(cursor);
        const QString arguments = cursor.AtEnd() ? "" : ", " + translator.Translate(cursor.TakeRest());
        // An unknown procedure is reported now, not half way through a run. Its body is compiled
        // only when it is called, so two procedures may call each other.
        Require(procedure);
        program.Steps.push_back({Step::Kind::Call, {m_sqlite, "SELECT NULL" + arguments}, 0, procedure});
    } else if (!verb.Is("USE") && !(verb.Is("SET") && cursor.Peek().Is("NOCOUNT") && statement.size() == 3)) {
        Refuse(verb.Value);
    }
}

Reply Engine::Run(Program& program, QVariantList& values)
{
    // A single SQLite statement is atomic by itself, so a transaction is needed only for several
    // steps of which one writes or calls. Inside a running transaction the steps join it, and
    // whoever began it commits or rolls back.
    const bool isOneAction =
        program.Steps.size() > 1 && std::any_of(program.Steps.begin(), program.Steps.end(), [](const Step& step) {
            return step.What == Step::Kind::Write || step.What == Step::Kind::Call;
        });
    if (!isOneAction || m_sqlite.InTransaction())
        return RunSteps(program, values);

    Begin();
    try {
        Reply reply = RunSteps(program, values);
        Commit();
        return reply;
    } catch (...) {
        Rollback();
        throw;
    }
}

Reply Engine::RunSteps(Program& program, QVariantList& values)
{
    // Declared variables begin as null. The list is never shortened, since a batch with
    // placeholders has values but no variables.
    values.resize(std::max<qsizetype>(values.size(), std::ssize(program.Variables)));
    Reply reply;
    for (Step& step : program.Steps) {
        Rows rows = step.Sql.Run(values);
        if (step.What == Step::Kind::Write) {
            reply.RowsAffected = m_sqlite.Changes();
            continue;
        }
        if (step.What == Step::Kind::Assign) {
            values[step.Target] = ValueFor(program.Variables[step.Target], rows.Cell(0, 0));
            continue;
        }
        if (step.What == Step::Kind::Call) {
            Arguments arguments;
            // Column 0 is the NULL that CompileStatement put in front.
            for (int i = 1; i < rows.Columns().size(); ++i)
                arguments << rows.Cell(0, i);
            rows = Call(step.Procedure, arguments).Result;
        }
        // The first result that has columns is the one returned; later queries still run, but
        // their rows are dropped.
        if (reply.Result.Columns().isEmpty())
            reply.Result = rows;
    }
    return reply;
}

} // namespace db::embedded
