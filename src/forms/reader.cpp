/*
 * Turns definition text into a tree of Node values. Lexer splits the text into identifiers,
 * strings, numbers, #RRGGBB colours and one-character symbols, tracking line and column as it
 * goes. Parser always holds the next unread token and builds objects, properties, value lists and
 * item blocks by recursive descent. An include is parsed by a nested Parser that adds into the
 * current node, using the same loader. Every syntax problem is thrown as a SyntaxError and caught
 * once in readText, so a read stops at the first error and records only that one.
 */
#include "forms/reader.h"

#include <QFile>
#include <QFileInfo>

namespace forms {
namespace {

// Include depth counts files from the top-level file. Object nesting is carried across includes,
// so it counts from the top-level object.
constexpr int kMaxIncludeDepth = 16;
constexpr int kMaxNesting = 64;

struct SyntaxError {
    SourceLocation location;
    QString message;
};

enum class TokenType { End, Identifier, String, Number, Colour, Symbol };

struct Token {
    TokenType type = TokenType::End;
    QString text;
    SourceLocation location;
};

class Lexer {
public:
    // Only a reference to the text is kept, so the text must outlive the lexer; readText and
    // parseInclude each keep theirs alive for the parser's whole life.
    Lexer(const QString &text, const QString &file) : m_text(text), m_file(file) {}

    Token next()
    {
        skipSpaceAndComments();
        Token token;
        // The location is taken after space is skipped, so it points at the token's first
        // character. At the end of the text an End token with that location is returned.
        token.location = here();
        const int start = m_pos;
        if (m_pos >= m_text.size())
            return token;
        const QChar c = m_text[m_pos];
        if (c.isLetter() || c == u'_') {
            token.type = TokenType::Identifier;
            // Dots are taken inside identifiers, so a.b is a single token. A trailing dot is an
            // error, and expectName later refuses any dot where a plain name is needed.
            while (m_pos < m_text.size()
                   && (m_text[m_pos].isLetterOrNumber() || m_text[m_pos] == u'_' || m_text[m_pos] == u'.'))
                advance();
            token.text = m_text.mid(start, m_pos - start);
            if (token.text.endsWith(u'.'))
                throw SyntaxError{token.location, QStringLiteral("identifier ends with a dot")};
        } else if (c.isDigit() || (c == u'-' && m_pos + 1 < m_text.size() && m_text[m_pos + 1].isDigit())) {
            token.type = TokenType::Number;
            advance();
            // Digits and dots are taken greedily. 1.2.3 is one token, and parseSingle later
            // reports it as malformed.
            while (m_pos < m_text.size() && (m_text[m_pos].isDigit() || m_text[m_pos] == u'.'))
                advance();
            token.text = m_text.mid(start, m_pos - start);
        } else if (c == u'#') {
            token.type = TokenType::Colour;
            advance();
            while (m_pos < m_text.size() && isHexDigit(m_text[m_pos]))
                advance();
            // The hash is left out of the text. #12ab34 gives 12ab34, and five or seven digits are
            // rejected.
            token.text = m_text.mid(start + 1, m_pos - start - 1);
            if (token.text.size() != 6)
                throw SyntaxError{token.location, QStringLiteral("a colour needs six hexadecimal digits (#RRGGBB)")};
        } else if (c == u'"') {
            token.type = TokenType::String;
            token.text = readString(token.location);
        } else if (QStringLiteral("=,:()<>").contains(c)) {
            token.type = TokenType::Symbol;
            token.text = c;
            advance();
        } else {
            throw SyntaxError{token.location, QStringLiteral("unexpected character '%1'").arg(c)};
        }
        return token;
    }

private:
    static bool isHexDigit(QChar c)
    {
        return c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f');
    }

    // Columns count from 1: the first character of a line has m_pos equal to m_lineStart.
    SourceLocation here() const { return SourceLocation{m_file, m_line, m_pos - m_lineStart + 1}; }

    void advance()
    {
        // Lines are counted only here, so every move over the text must go through advance for
        // locations to stay right.
        if (m_text[m_pos] == u'\n') {
            ++m_line;
            m_lineStart = m_pos + 1;
        }
        ++m_pos;
    }

    void skipSpaceAndComments()
    {
        while (m_pos < m_text.size()) {
            if (m_text[m_pos].isSpace()) {
                advance();
            } else if (m_text[m_pos] == u'/' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'/') {
                // A comment stops before its newline, and the space branch then consumes it and
                // counts the line.
                while (m_pos < m_text.size() && m_text[m_pos] != u'\n')
                    advance();
            } else {
                break;
            }
        }
    }

    QString readString(const SourceLocation &start)
    {
        advance();  // opening quote
        QString result;
        while (true) {
            // Strings cannot span lines. Both unterminated-string errors point at the opening
            // quote.
            if (m_pos >= m_text.size() || m_text[m_pos] == u'\n')
                throw SyntaxError{start, QStringLiteral("unterminated string")};
            const QChar c = m_text[m_pos];
            advance();
            if (c == u'"')
                return result;
            if (c != u'\\') {
                result += c;
                continue;
            }
            if (m_pos >= m_text.size())
                throw SyntaxError{start, QStringLiteral("unterminated string")};
            const QChar escaped = m_text[m_pos];
            advance();
            switch (escaped.unicode()) {
            case 'n': result += u'\n'; break;
            case 'r': result += u'\r'; break;
            case 't': result += u'\t'; break;
            case '"': result += u'"'; break;
            case '\\': result += u'\\'; break;
            case 'u': {
                bool ok = false;
                const uint code = m_text.mid(m_pos, 4).toUInt(&ok, 16);
                if (!ok || m_pos + 4 > m_text.size())
                    throw SyntaxError{here(), QStringLiteral("\\u needs four hexadecimal digits")};
                for (int i = 0; i < 4; ++i)
                    advance();
                result += QChar(char16_t(code));
                break;
            }
            default:
                throw SyntaxError{here(), QStringLiteral("unknown escape \\%1").arg(escaped)};
            }
        }
    }

    const QString &m_text;
    QString m_file;
    int m_pos = 0;
    int m_line = 1;
    int m_lineStart = 0;
};

class Parser {
public:
    // The first token is read at once, so m_token is always the next unread token when any parse
    // method runs.
    Parser(const QString &text, const QString &file, const DefinitionReader::Loader &loader, int depth)
        : m_lexer(text, file), m_file(file), m_loader(loader), m_depth(depth)
    {
        m_token = m_lexer.next();
    }

    Node parseTopLevel()
    {
        // A file holds exactly one top-level object. Any token after its end is an error.
        Node node = parseObject(0);
        if (m_token.type != TokenType::End)
            fail(QStringLiteral("text after the end of the top-level object"));
        return node;
    }

    /// An included file holds a body: properties, objects and includes.
    void parseIncludedBody(Node &into, int nesting)
    {
        // An included body has no closing end of its own, so any leftover token, even a stray end,
        // is an error.
        parseBody(into, nesting);
        if (m_token.type != TokenType::End)
            fail(QStringLiteral("unexpected '%1'").arg(m_token.text));
    }

private:
    [[noreturn]] void fail(const QString &message) { throw SyntaxError{m_token.location, message}; }

    bool isKeyword(const char *word) const
    {
        return m_token.type == TokenType::Identifier && m_token.text == QLatin1String(word);
    }

    bool isSymbol(char symbol) const
    {
        return m_token.type == TokenType::Symbol && m_token.text == QLatin1Char(symbol);
    }

    Token take()
    {
        Token token = m_token;
        m_token = m_lexer.next();
        return token;
    }

    void expectSymbol(char symbol)
    {
        if (!isSymbol(symbol))
            fail(QStringLiteral("expected '%1'").arg(QLatin1Char(symbol)));
        take();
    }

    QString expectName(const char *what)
    {
        if (m_token.type != TokenType::Identifier || m_token.text.contains(u'.'))
            fail(QStringLiteral("expected %1").arg(QLatin1String(what)));
        return take().text;
    }

    Node parseObject(int nesting)
    {
        // The top-level object is at nesting 0, so an object at nesting 65 fails.
        if (nesting > kMaxNesting)
            fail(QStringLiteral("objects nested too deeply"));
        if (!isKeyword("object"))
            fail(QStringLiteral("expected 'object'"));
        Node node;
        node.location = take().location;
        node.name = expectName("a component name");
        expectSymbol(':');
        node.kind = expectName("a kind name");
        parseBody(node, nesting);
        if (!isKeyword("end"))
            fail(QStringLiteral("expected 'end' to close %1").arg(node.name));
        take();
        return node;
    }

    void parseBody(Node &node, int nesting)
    {
        // The body stops at end or at any non-identifier token, which the caller then reports.
        // Identifiers other than object and include start properties.
        while (m_token.type == TokenType::Identifier && !isKeyword("end")) {
            if (isKeyword("object")) {
                node.children.push_back(parseObject(nesting + 1));
            } else if (isKeyword("include")) {
                // An included body adds straight into this node, so a property set both here and
                // in the included file is a duplicate error.
                parseInclude(node, nesting);
            } else {
                Property property = parseProperty();
                if (node.find(property.name))
                    throw SyntaxError{property.location, QStringLiteral("%1 is set twice").arg(property.name)};
                node.properties.push_back(std::move(property));
            }
        }
    }

    void parseInclude(Node &node, int nesting)
    {
        const SourceLocation location = take().location;
        if (m_token.type != TokenType::String)
            fail(QStringLiteral("expected the file name to include"));
        const QString relative = take().text;
        // This is checked after the file name is read, and the error points at the include
        // keyword. A file that includes itself stops once m_depth reaches 16.
        if (m_depth >= kMaxIncludeDepth)
            throw SyntaxError{location, QStringLiteral("includes nested too deeply (a cycle?)")};
        // The path is relative to the including file's directory. Example: include "parts/a.def"
        // inside forms/main.def loads forms/parts/a.def.
        const QString path = QFileInfo(m_file).path() + u'/' + relative;
        const std::optional<QByteArray> bytes = m_loader(path);
        if (!bytes)
            throw SyntaxError{location, QStringLiteral("included file %1 not found").arg(relative)};
        const QString text = QString::fromUtf8(*bytes);
        Parser included(text, path, m_loader, m_depth + 1);
        // The nested parser shares the loader and the object nesting count, and its errors reach
        // readText as the same exception.
        included.parseIncludedBody(node, nesting);
    }

    Property parseProperty()
    {
        Property property;
        property.location = m_token.location;
        property.name = expectName("a property name");
        expectSymbol('=');
        property.value = parseValue();
        return property;
    }

    Value parseValue()
    {
        // A comma after a value makes the property a flat list: Width = 1, 2 is a list of two
        // integers. A list inside a list needs parentheses, which parseSingle handles.
        Value first = parseSingle();
        if (!isSymbol(','))
            return first;
        Value list;
        list.type = Value::Type::List;
        list.location = first.location;
        list.list.push_back(std::move(first));
        while (isSymbol(',')) {
            take();
            list.list.push_back(parseSingle());
        }
        return list;
    }

    Value parseSingle()
    {
        Value value;
        value.location = m_token.location;
        switch (m_token.type) {
        case TokenType::String:
            value.type = Value::Type::String;
            value.text = take().text;
            return value;
        case TokenType::Colour:
            value.type = Value::Type::Colour;
            // The alpha byte is forced to opaque: #ff8000 gives 0xffff8000.
            value.colour = 0xff000000u | take().text.toUInt(nullptr, 16);
            return value;
        case TokenType::Number: {
            const QString text = take().text;
            bool ok = false;
            // A dot decides the type. 10 is an Integer that also keeps a double copy in number,
            // while 10.0 is a Number.
            if (text.contains(u'.')) {
                value.type = Value::Type::Number;
                value.number = text.toDouble(&ok);
            } else {
                value.type = Value::Type::Integer;
                value.integer = text.toLongLong(&ok);
                value.number = double(value.integer);
            }
            if (!ok)
                throw SyntaxError{value.location, QStringLiteral("malformed number %1").arg(text)};
            return value;
        }
        case TokenType::Identifier: {
            // Keywords cannot be values: Width = end fails here rather than reading end as an
            // identifier.
            if (isKeyword("end") || isKeyword("object") || isKeyword("item") || isKeyword("include"))
                fail(QStringLiteral("expected a value"));
            const QString text = take().text;
            // Only lowercase true and false become booleans. True stays an identifier.
            if (text == QLatin1String("true") || text == QLatin1String("false")) {
                value.type = Value::Type::Boolean;
                value.boolean = text == QLatin1String("true");
            } else {
                value.type = Value::Type::Identifier;
                value.text = text;
            }
            return value;
        }
        case TokenType::Symbol:
            if (isSymbol('('))
                return parseParenthesisedList();
            if (isSymbol('<'))
                return parseItems();
            break;
        case TokenType::End:
            fail(QStringLiteral("expected a value before the end of the file"));
        }
        // This is reached for symbols other than ( and <, such as a stray = or >.
        fail(QStringLiteral("expected a value"));
    }

    Value parseParenthesisedList()
    {
        Value list;
        list.type = Value::Type::List;
        list.location = take().location;
        // An empty list () is accepted. A trailing comma, as in (1,), is accepted as well, because
        // the loop ends at the closing parenthesis.
        while (!isSymbol(')')) {
            list.list.push_back(parseSingle());
            if (!isSymbol(','))
                break;
            take();
        }
        expectSymbol(')');
        return list;
    }

    Value parseItems()
    {
        Value items;
        items.type = Value::Type::Items;
        items.location = take().location;
        // Each item is the keyword item, its properties, then end, and an empty block < > yields
        // no items. A name may repeat across items but not within one item.
        while (isKeyword("item")) {
            take();
            std::vector<Property> item;
            while (m_token.type == TokenType::Identifier && !isKeyword("end")) {
                Property property = parseProperty();
                for (const Property &existing : item)
                    if (existing.name == property.name)
                        throw SyntaxError{property.location, QStringLiteral("%1 is set twice").arg(property.name)};
                item.push_back(std::move(property));
            }
            if (!isKeyword("end"))
                fail(QStringLiteral("expected 'end' to close the item"));
            take();
            items.items.push_back(std::move(item));
        }
        // Anything other than item or > here, such as a property outside an item, is reported as a
        // missing >.
        expectSymbol('>');
        return items;
    }

    Lexer m_lexer;
    QString m_file;
    // The loader is held by reference; it is the DefinitionReader's own member, which outlives
    // every parser created for a read.
    const DefinitionReader::Loader &m_loader;
    int m_depth;
    Token m_token;
};

std::optional<QByteArray> readWithQFile(const QString &path)
{
    QFile file(path);
    // Any failure to open the file, including a missing file, reads as not found.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

DefinitionReader::DefinitionReader(Loader loader)
    : m_loader(loader ? std::move(loader) : Loader(readWithQFile))
{
}

std::optional<Node> DefinitionReader::read(const QString &path)
{
    // This clear is needed here as well, because a failed load returns before readText runs.
    m_errors.clear();
    const std::optional<QByteArray> bytes = m_loader(path);
    if (!bytes) {
        // Line and column 0 mark an error about the whole file, not a position in it.
        m_errors.push_back({SourceLocation{path, 0, 0}, {}, QStringLiteral("file not found")});
        return std::nullopt;
    }
    return readText(QString::fromUtf8(*bytes), path);
}

std::optional<Node> DefinitionReader::readText(const QString &text, const QString &fileName)
{
    m_errors.clear();
    try {
        Parser parser(text, fileName, m_loader, 0);
        return parser.parseTopLevel();
    } catch (const SyntaxError &error) {
        // The middle field of the error is left empty.
        m_errors.push_back({error.location, {}, error.message});
        return std::nullopt;
    }
}

} // namespace forms
