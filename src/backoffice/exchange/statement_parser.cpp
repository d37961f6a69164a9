#include "backoffice/exchange/statement_parser.h"

#include "core/amounts.h"
#include "core/failure.h"

#include <QRegularExpression>

#include <cmath>
#include <optional>
#include <set>
#include <variant>

namespace morvel {
namespace {

// ---------------------------------------------------------------------------------------------------------- tokens

struct Token {
    enum Kind { Word, Text, Number, Mark, End } kind;
    QString text;
};

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

/// Splits a line into words (bare or in brackets), texts, numbers and single marks.
std::vector<Token> tokensOf(const QString& line)
{
    std::vector<Token> tokens;
    int i = 0;
    const int n = int(line.size());
    while (i < n) {
        const QChar c = line[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == u'[') {
            const int close = int(line.indexOf(u']', i));
            if (close < 0)
                throw Failure("eine eckige Klammer ist nicht geschlossen");
            tokens.push_back({Token::Word, line.mid(i + 1, close - i - 1).trimmed()});
            i = close + 1;
        } else if (c == u'\'') {
            const int close = int(line.indexOf(u'\'', i + 1));
            if (close < 0)
                throw Failure("ein Text ist nicht geschlossen");
            tokens.push_back({Token::Text, line.mid(i + 1, close - i - 1)});
            i = close + 1;
        } else if (isDigit(c) || ((c == u'-' || c == u'.') && i + 1 < n && isDigit(line[i + 1]))) {
            static const QRegularExpression number(R"(-?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)?)");
            const QRegularExpressionMatch match =
                number.match(line, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
            if (match.capturedLength() == 0)
                throw Failure("eine Zahl ist unlesbar");
            tokens.push_back({Token::Number, match.captured()});
            i += int(match.capturedLength());
        } else if (c.isLetter() || c == u'_') {
            int end = i;
            while (end < n && (line[end].isLetterOrNumber() || line[end] == u'_'))
                ++end;
            tokens.push_back({Token::Word, line.mid(i, end - i)});
            i = end;
        } else if (QStringLiteral("(),=*.;").contains(c)) {
            tokens.push_back({Token::Mark, QString(c)});
            ++i;
        } else {
            throw Failure(QString("das Zeichen \"%1\" gehört in keine Anweisung").arg(c));
        }
    }
    while (!tokens.empty() && tokens.back().kind == Token::Mark && tokens.back().text == ";")
        tokens.pop_back();
    tokens.push_back({Token::End, {}});
    return tokens;
}

// ---------------------------------------------------------------------------------------------------------- parser

/// A value as the file writes it, before it meets its column.
struct Literal {
    std::variant<std::monostate, QString, double, QDateTime> content; // Null, text, number, date
};

const std::set<QString>& tablesOf(StatementScope scope)
{
    static const std::set<QString> catalogue{"tbl_kategorien", "tbl_artikel", "tbl_beilage", "tbl_zutaten"};
    static const std::set<QString> takeover{
        "tbl_kategorien", "tbl_artikel",     "tbl_beilage",       "tbl_zutaten",        "tbl_kunden",
        "tbl_personal",   "tbl_tisch_ebene", "tbl_ebene_details", "tbl_tisch_settings", "tbl_happyhour"};
    return scope == StatementScope::Catalogue ? catalogue : takeover;
}

QString plainName(const char* name)
{
    return QString(name).remove(u'"').toLower();
}

class Parser {
public:
    Parser(const QString& line, StatementScope scope) : tokens(tokensOf(line)), scope(scope) {}

    /// Null for a line that is a `DROP TABLE`, which needs the `CREATE TABLE` after it.
    std::optional<Statement> parse(const Table* dropped)
    {
        if (dropped) {
            expectWord("CREATE");
            expectWord("TABLE");
            if (table() != dropped)
                throw Failure(QString("CREATE TABLE muss %1 neu anlegen").arg(dropped->name));
            skipParentheses();
            done();
            return Statement{.kind = Statement::Recreate, .table = dropped};
        }
        if (takeWord("INSERT"))
            return insert();
        if (takeWord("DELETE")) {
            takeMark("*");
            expectWord("FROM");
            Statement statement{.kind = Statement::Delete, .table = table()};
            done();
            return statement;
        }
        if (takeWord("UPDATE"))
            return update();
        if (takeWord("DROP")) {
            expectWord("TABLE");
            if (scope != StatementScope::Takeover)
                throw Failure("hier darf keine Tabelle neu angelegt werden");
            droppedTable = table();
            done();
            return std::nullopt;
        }
        throw Failure("die Anweisung ist keine der erlaubten (INSERT, UPDATE, DELETE)");
    }

    const Table* droppedTable = nullptr;

private:
    Statement insert()
    {
        expectWord("INTO");
        Statement statement{.kind = Statement::Insert, .table = table()};
        expectMark("(");
        std::vector<const Column*> columns;
        do
            columns.push_back(column(*statement.table));
        while (takeMark(","));
        expectMark(")");
        expectWord("VALUES");
        expectMark("(");
        std::vector<Literal> literals;
        do
            literals.push_back(literal());
        while (takeMark(","));
        expectMark(")");
        done();
        if (literals.size() != columns.size())
            throw Failure(QString("%1 Spalten, aber %2 Werte").arg(columns.size()).arg(literals.size()));
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (columns[i]->type == ColumnType::Key)
                statement.withOwnKeys = true;
            if (std::optional<Value> value = valueFor(*columns[i], literals[i]))
                statement.fields.push_back({columns[i]->name, *value});
        }
        return statement;
    }

    Statement update()
    {
        const Table* target = table();
        if (takeWord("INNER"))
            return stableNumbers(target);
        Statement statement{.kind = Statement::Update, .table = target};
        expectWord("SET");
        do {
            const Column* set = column(*target);
            if (set->type == ColumnType::Key)
                throw Failure("der Schlüssel einer Zeile darf nicht geändert werden");
            expectMark("=");
            if (std::optional<Value> value = valueFor(*set, literal()))
                statement.fields.push_back({set->name, *value});
            else
                statement.fields.push_back({set->name, Value()});
        } while (takeMark(","));
        expectWord("WHERE");
        statement.key = column(*target);
        expectMark("=");
        statement.keyValue = valueFor(*statement.key, literal()).value_or(Value());
        done();
        return statement;
    }

    /// `UPDATE t INNER JOIN t AS t1 ON t.[ID] = t1.[ID] SET t.c = t1.[ID] WHERE t.c IS NULL` (or `= 0`).
    Statement stableNumbers(const Table* target)
    {
        const Column& key = target->columns.front();
        expectWord("JOIN");
        if (table() != target)
            throw Failure("eine Tabelle kann nur mit sich selbst verbunden werden");
        expectWord("AS");
        const QString alias = word().toLower();
        expectWord("ON");
        expectQualified(plainName(target->name), key);
        expectMark("=");
        expectQualified(alias, key);
        expectWord("SET");
        const Column* number = qualifiedColumn(plainName(target->name), *target);
        if (number->type != ColumnType::Integer || !QString(number->name).endsWith("ID", Qt::CaseInsensitive))
            throw Failure(QString("%1 ist keine feste Nummer").arg(number->name));
        expectMark("=");
        expectQualified(alias, key);
        expectWord("WHERE");
        if (qualifiedColumn(plainName(target->name), *target) != number)
            throw Failure("Bedingung und Spalte passen nicht zusammen");
        Statement statement{.kind = Statement::StableNumbers, .table = target, .key = number};
        if (takeWord("IS")) {
            expectWord("NULL");
        } else {
            expectMark("=");
            const Token zero = next();
            if (zero.kind != Token::Number || zero.text.toDouble() != 0)
                throw Failure("eine neue Nummer bekommen nur Zeilen ohne Nummer (0 oder NULL)");
            statement.keyValue = 0;
        }
        done();
        return statement;
    }

    // Values ------------------------------------------------------------------------------------------------------

    Literal literal()
    {
        const Token token = next();
        if (token.kind == Token::Text)
            return {token.text};
        if (token.kind == Token::Number)
            return {token.text.toDouble()};
        if (token.kind == Token::Word && token.text.compare("NULL", Qt::CaseInsensitive) == 0)
            return {};
        if (token.kind == Token::Word && token.text.compare("cdate", Qt::CaseInsensitive) == 0) {
            expectMark("(");
            const Token date = next();
            expectMark(")");
            const QDateTime moment = germanDate(date.text);
            if (date.kind != Token::Text || !moment.isValid())
                throw Failure(QString("\"%1\" ist kein Datum").arg(date.text));
            return {moment};
        }
        throw Failure(QString("\"%1\" ist kein Wert").arg(token.text));
    }

    static QDateTime germanDate(const QString& text)
    {
        for (const char* form : {"dd.MM.yyyy HH:mm:ss", "d.M.yyyy H:mm:ss", "dd.MM.yyyy", "d.M.yyyy", "HH:mm:ss"}) {
            QDateTime moment = QDateTime::fromString(text.trimmed(), form);
            if (moment.isValid())
                return moment;
        }
        return {};
    }

    /// The literal as its column keeps it; nothing for an empty text in a number column, which takes the default.
    static std::optional<Value> valueFor(const Column& column, const Literal& literal)
    {
        const auto wrong = [&](const QString& what) {
            return Failure(QString("%1 für die Spalte %2").arg(what, plainName(column.name)));
        };
        if (std::holds_alternative<std::monostate>(literal.content))
            return Value();
        const QString* text = std::get_if<QString>(&literal.content);
        const double* number = std::get_if<double>(&literal.content);
        const QDateTime* moment = std::get_if<QDateTime>(&literal.content);
        const auto numberRead = [&]() -> std::optional<double> {
            return number ? std::optional(*number) : text ? parseAmount(*text) : std::nullopt;
        };
        switch (column.type) {
        case ColumnType::Key:
        case ColumnType::Integer: {
            if (text && text->trimmed().isEmpty())
                return std::nullopt;
            const std::optional<double> whole = numberRead();
            if (!whole || *whole != std::floor(*whole) || std::abs(*whole) > 9e15)
                throw wrong("keine ganze Zahl");
            return Value(qint64(*whole));
        }
        case ColumnType::Real: {
            if (text && text->trimmed().isEmpty())
                return std::nullopt;
            const std::optional<double> read = numberRead();
            if (!read)
                throw wrong("keine Zahl");
            return Value(*read);
        }
        case ColumnType::Text:
            if (text)
                return Value(*text);
            if (number)
                return Value(formatNumber(*number));
            return Value(moment->toString("HH:mm")); // a time of day kept as text
        case ColumnType::Moment:
            if (moment)
                return Value(*moment);
            if (text && text->isEmpty())
                return Value();
            throw wrong("kein Datum");
        }
        return Value();
    }

    // Names -------------------------------------------------------------------------------------------------------

    const Table* table()
    {
        const QString name = word();
        if (!tablesOf(scope).contains(name.toLower()))
            throw Failure(QString("die Tabelle %1 darf diese Datei nicht ändern").arg(name));
        return &tableNamed(name.toLatin1().constData());
    }

    static const Column* columnNamed(const Table& table, const QString& name)
    {
        for (const Column& column : table.columns) {
            if (plainName(column.name) == name.toLower())
                return &column;
        }
        throw Failure(QString("die Tabelle %1 hat keine Spalte %2").arg(table.name, name));
    }

    const Column* column(const Table& table)
    {
        QString name = word();
        if (takeMark(".")) { // t.column
            if (name.toLower() != plainName(table.name))
                throw Failure(QString("%1 ist nicht die Tabelle %2").arg(name, table.name));
            name = word();
        }
        return columnNamed(table, name);
    }

    const Column* qualifiedColumn(const QString& qualifier, const Table& table)
    {
        if (word().toLower() != qualifier)
            throw Failure("unerwarteter Tabellenname");
        expectMark(".");
        return columnNamed(table, word());
    }

    void expectQualified(const QString& qualifier, const Column& column)
    {
        if (word().toLower() != qualifier)
            throw Failure("unerwarteter Tabellenname");
        expectMark(".");
        if (word().toLower() != plainName(column.name))
            throw Failure(QString("erwartet: %1").arg(column.name));
    }

    void skipParentheses()
    {
        expectMark("(");
        for (int depth = 1; depth > 0;) {
            const Token token = next();
            if (token.kind == Token::End)
                throw Failure("eine Klammer ist nicht geschlossen");
            if (token.kind == Token::Mark && token.text == "(")
                ++depth;
            if (token.kind == Token::Mark && token.text == ")")
                --depth;
        }
    }

    // Tokens ------------------------------------------------------------------------------------------------------

    const Token& peek() const { return tokens[at]; }
    Token next()
    {
        const Token token = tokens[at];
        if (token.kind != Token::End)
            ++at;
        return token;
    }
    bool takeWord(const char* expected)
    {
        if (peek().kind != Token::Word || peek().text.compare(expected, Qt::CaseInsensitive) != 0)
            return false;
        ++at;
        return true;
    }
    bool takeMark(const char* mark)
    {
        if (peek().kind != Token::Mark || peek().text != mark)
            return false;
        ++at;
        return true;
    }
    void expectWord(const char* expected)
    {
        if (!takeWord(expected))
            throw Failure(QString("erwartet: %1").arg(expected));
    }
    void expectMark(const char* mark)
    {
        if (!takeMark(mark))
            throw Failure(QString("erwartet: \"%1\"").arg(mark));
    }
    QString word()
    {
        const Token token = next();
        if (token.kind != Token::Word)
            throw Failure("ein Name fehlt");
        return token.text;
    }
    void done()
    {
        if (peek().kind != Token::End)
            throw Failure(QString("unerwartet: \"%1\"").arg(peek().text));
    }

    std::vector<Token> tokens;
    std::size_t at = 0;
    StatementScope scope;
};

} // namespace

std::vector<NumberedStatement> parseAll(const QString& text, StatementScope scope)
{
    const QStringList lines = text.split(QRegularExpression("\r?\n"));
    std::vector<NumberedStatement> statements;
    const Table* dropped = nullptr;
    int droppedAt = 0;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty())
            continue;
        try {
            Parser parser(lines[i], scope);
            if (std::optional<Statement> statement = parser.parse(dropped))
                statements.push_back({i + 1, std::move(*statement)});
            dropped = parser.droppedTable;
            droppedAt = i + 1;
        } catch (const Failure& failure) {
            throw Failure(QString("Zeile %1 der Datei: %2.").arg(i + 1).arg(failure.message()));
        }
    }
    if (dropped)
        throw Failure(QString("Zeile %1 der Datei: CREATE TABLE fehlt nach DROP TABLE.").arg(droppedAt));
    return statements;
}

} // namespace morvel
