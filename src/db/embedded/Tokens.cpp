/*
 * Cuts T-SQL text into tokens in one pass and walks over them with a cursor. The scanner shortens
 * its view of the unread text with each token, while the cursor shortens a span over the finished
 * ones. Tokens own their text, but spans and cursors own nothing, so the vector from Tokenize must
 * outlive them all. Text or tokens that don't fit raise an error.
 */
#include "db/embedded/Tokens.h"

#include "db/Error.h"

namespace db::embedded {
namespace {

class Scanner
{
public:
    explicit Scanner(QStringView sql) : m_rest(sql) {}

    Token Next()
    {
        SkipBlanksAndComments();
        if (m_rest.isEmpty())
            return {Token::Kind::End, {}};
        // Dropping the prefix here makes N'abc' the same token as 'abc'; further down, the N would
        // be read as a word.
        if (m_rest.startsWith(u"N'"))
            Take(1);

        const QChar first = m_rest.front();
        if (first == '\'')
            return {Token::Kind::Text, TakeQuoted('\'')};
        if (first == '[' || first == '"')
            return {Token::Kind::QuotedName, TakeQuoted(first == '[' ? ']' : '"')};
        if (first == '?')
            return {Token::Kind::Placeholder, Take(1)};
        if (first.isDigit() || (first == '.' && m_rest.size() > 1 && m_rest[1].isDigit()))
            return {Token::Kind::Number, TakeWhile([](QChar c) { return c.isDigit() || c == '.'; })};
        if (first.isLetter() || first == '_' || first == '@') {
            const QString word = TakeWhile([](QChar c) { return c.isLetterOrNumber() || c == '_' || c == '@'; });
            // Only the whole bare word counts: GOODS stays a word, and [GO] was already taken as a
            // quoted name.
            if (word.compare(u"GO", Qt::CaseInsensitive) == 0)
                return {Token::Kind::Symbol, ";"};
            return {first == '@' ? Token::Kind::Variable : Token::Kind::Word, word};
        }
        // Pairs come before single symbols, or "<=" would be cut into "<" and "=".
        for (const QStringView pair : {u"<>", u"<=", u">=", u"!="}) {
            if (m_rest.startsWith(pair))
                return {Token::Kind::Symbol, Take(2)};
        }
        if (!QStringView(u"(),.;=<>+-*/%").contains(first))
            Refuse(first);
        return {Token::Kind::Symbol, Take(1)};
    }

private:
    QString Take(qsizetype length)
    {
        const QString taken = m_rest.first(length).toString();
        m_rest = m_rest.sliced(length);
        return taken;
    }

    QString TakeWhile(bool (*belongs)(QChar))
    {
        return Take(std::find_if_not(m_rest.begin(), m_rest.end(), belongs) - m_rest.begin());
    }

    // A doubled closing mark stands for the mark itself.
    QString TakeQuoted(QChar close)
    {
        QString value("");
        while (true) {
            const qsizetype end = m_rest.indexOf(close, 1);
            if (end < 0)
                throw Error(QString("The statement lacks a closing %1.").arg(close));
            // For 'it''s' the first round takes 'it' and keeps it. The rest then begins with a
            // quote, so one quote is added, and that same quote serves as the opening mark of the
            // next round, which takes 's'.
            value += Take(end + 1).mid(1, end - 1);
            if (!m_rest.startsWith(close))
                return value;
            value += close;
        }
    }

    void SkipBlanksAndComments()
    {
        while (true) {
            while (!m_rest.isEmpty() && m_rest.front().isSpace())
                m_rest = m_rest.sliced(1);
            const QStringView close = m_rest.startsWith(u"--") ? u"\n" : m_rest.startsWith(u"/*") ? u"*/" : u"";
            if (close.isEmpty())
                return;
            const qsizetype end = m_rest.indexOf(close);
            m_rest = end < 0 ? QStringView() : m_rest.sliced(end + close.size());
        }
    }

    QStringView m_rest;
};

} // namespace

bool Token::Is(const char* wordOrSymbol) const
{
    // Quoted names and texts never match, so [FROM] is always a name and '(' inside quotes opens
    // no group.
    return (What == Kind::Word || What == Kind::Symbol) &&
           Value.compare(QLatin1String(wordOrSymbol), Qt::CaseInsensitive) == 0;
}

std::vector<Token> Tokenize(const QString& sql)
{
    std::vector<Token> tokens;
    Scanner scanner(sql);
    for (Token token = scanner.Next(); token.What != Token::Kind::End; token = scanner.Next())
        tokens.push_back(token);
    return tokens;
}

std::vector<Tokens> Split(Tokens tokens, const char* separator)
{
    std::vector<Tokens> pieces;
    // Accept steps over the separator at which TakeUntil stopped; without it the loop would not
    // advance.
    for (Cursor cursor(tokens); !cursor.AtEnd(); cursor.Accept(separator)) {
        if (const Tokens piece = cursor.TakeUntil(separator); !piece.empty())
            pieces.push_back(piece);
    }
    return pieces;
}

void Refuse(const QString& what)
{
    throw Error(QString("The embedded database does not know '%1'.").arg(what));
}

const Token& Cursor::Peek(size_t ahead) const
{
    // Looking past the end is allowed and gives this token, which matches no word or symbol. Its
    // text completes messages such as "Expected ')' but found 'the end of the statement'".
    static const Token end{Token::Kind::End, "the end of the statement"};
    return ahead < m_rest.size() ? m_rest[ahead] : end;
}

const Token& Cursor::Take()
{
    if (AtEnd())
        throw Error("The statement ends too early.");
    const Token& token = m_rest.front();
    m_rest = m_rest.subspan(1);
    return token;
}

bool Cursor::Accept(const char* wordOrSymbol)
{
    if (!Peek().Is(wordOrSymbol))
        return false;
    Take();
    return true;
}

void Cursor::Expect(const char* wordOrSymbol)
{
    if (!Accept(wordOrSymbol))
        throw Error(QString("Expected '%1' but found '%2'.").arg(wordOrSymbol, Peek().Value));
}

Tokens Cursor::TakeGroup()
{
    Expect("(");
    const Tokens inside = TakeUntil(")");
    Expect(")");
    return inside;
}

Tokens Cursor::TakeUntil(const char* wordOrSymbol)
{
    const Tokens start = m_rest;
    while (!AtEnd() && !Peek().Is(wordOrSymbol)) {
        // A whole group is taken at once, and TakeGroup calls back here for what is inside. In "a,
        // f(b, c), d" the comma after b is therefore passed over, and an unclosed "(" raises an
        // error.
        if (Peek().Is("("))
            TakeGroup();
        else
            Take();
    }
    return start.first(start.size() - m_rest.size());
}

Tokens Cursor::TakeRest()
{
    return std::exchange(m_rest, {});
}

} // namespace db::embedded
