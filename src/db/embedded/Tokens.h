// T-SQL text cut into tokens, and a cursor to read them with.
#pragma once

#include <QString>

#include <span>
#include <vector>

namespace db::embedded {

struct Token
{
    enum class Kind { Word, QuotedName, Text, Number, Variable, Placeholder, Symbol, End };

    Kind What;
    QString Value; // without its quotes or brackets

    // True for that word, in any letter case, or that symbol.
    bool Is(const char* wordOrSymbol) const;
    bool IsName() const { return What == Kind::Word || What == Kind::QuotedName; }
};

using Tokens = std::span<const Token>;

// Comments are dropped, and "GO" becomes ";".
std::vector<Token> Tokenize(const QString& sql);

// The non-empty pieces between the separators that lie outside parentheses.
std::vector<Tokens> Split(Tokens tokens, const char* separator);

// Throws the error that names what the embedded database does not know.
[[noreturn]] void Refuse(const QString& what);

class Cursor
{
public:
    explicit Cursor(Tokens tokens) : m_rest(tokens) {}

    bool AtEnd() const { return m_rest.empty(); }
    const Token& Peek(size_t ahead = 0) const;
    const Token& Take();
    bool Accept(const char* wordOrSymbol);
    void Expect(const char* wordOrSymbol);
    // What lies between the "(" that comes next and its ")".
    Tokens TakeGroup();
    // Everything up to the word or symbol, outside parentheses, or to the end.
    Tokens TakeUntil(const char* wordOrSymbol);
    Tokens TakeRest();

private:
    Tokens m_rest;
};

} // namespace db::embedded
