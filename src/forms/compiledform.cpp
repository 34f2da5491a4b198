#include "forms/compiledform.h"

#include <QHash>
#include <QStringList>
#include <bit>

namespace forms {
namespace {

// Raised whenever the layout of the units changes: a program never decodes units it did not write.
constexpr char16_t kFormatVersion = 1;
// The version, then the size of the whole in two units.
constexpr size_t kHeaderUnits = 3;

/// Writes a tree as the reader makes it: per value only what its type uses (an integer's number is
/// its widening), so decoding gives back an equal tree.
class Encoder {
public:
    std::vector<char16_t> encode(const Node &root)
    {
        node(root);
        std::vector<char16_t> body = std::move(m_units);
        m_units.assign(kHeaderUnits, 0);
        count(m_files.size());
        for (const QString &file : std::as_const(m_files))
            text(file);
        m_units.insert(m_units.end(), body.begin(), body.end());
        m_units[0] = kFormatVersion;
        m_units[1] = char16_t(m_units.size() & 0xffff);
        m_units[2] = char16_t(m_units.size() >> 16);
        return std::move(m_units);
    }

private:
    void count(size_t value)
    {
        // Below 2^15 one unit; up to 2^31 two, the first with its top bit set.
        Q_ASSERT(value < (size_t(1) << 31));
        if (value >= 0x8000)
            m_units.push_back(char16_t(0x8000 | (value >> 16)));
        m_units.push_back(char16_t(value & 0xffff));
    }
    void raw(quint64 bits, int units)
    {
        for (int i = 0; i < units; ++i)
            m_units.push_back(char16_t(bits >> (16 * i)));
    }
    void text(const QString &value)
    {
        // 0 for a null text, else its length + 1: a column title stored as "" is told from none.
        count(value.isNull() ? 0 : size_t(value.size()) + 1);
        const char16_t *data = reinterpret_cast<const char16_t *>(value.constData());
        m_units.insert(m_units.end(), data, data + value.size());
    }
    void location(const SourceLocation &where)
    {
        // Positions come in reading order, so a file rarely differs from the one before: the line
        // carries a flag for a change, followed by the new file's index.
        Q_ASSERT(where.line >= 0 && where.column >= 0);
        const bool otherFile = m_files.isEmpty() || where.file != m_files.at(m_file);
        count(size_t(where.line) << 1 | (otherFile ? 1 : 0));
        if (otherFile) {
            const auto known = m_fileIndex.constFind(where.file);
            if (known != m_fileIndex.cend()) {
                m_file = *known;
            } else {
                m_file = m_files.size();
                m_fileIndex.insert(where.file, m_file);
                m_files.append(where.file);
            }
            count(size_t(m_file));
        }
        count(size_t(where.column));
    }
    void properties(const std::vector<Property> &list)
    {
        count(list.size());
        for (const Property &property : list) {
            text(property.name);
            location(property.location);
            value(property.value);
        }
    }
    void value(const Value &stored)
    {
        count(size_t(stored.type));
        location(stored.location);
        switch (stored.type) {
        case Value::Type::String:
        case Value::Type::Identifier: text(stored.text); break;
        case Value::Type::Integer: raw(quint64(stored.integer), 4); break;
        case Value::Type::Number: raw(std::bit_cast<quint64>(stored.number), 4); break;
        case Value::Type::Boolean: count(stored.boolean ? 1 : 0); break;
        case Value::Type::Colour: raw(stored.colour, 2); break;
        case Value::Type::List:
            count(stored.list.size());
            for (const Value &element : stored.list)
                value(element);
            break;
        case Value::Type::Items:
            count(stored.items.size());
            for (const std::vector<Property> &item : stored.items)
                properties(item);
            break;
        }
    }
    void node(const Node &stored)
    {
        text(stored.name);
        text(stored.kind);
        location(stored.location);
        properties(stored.properties);
        count(stored.children.size());
        for (const Node &child : stored.children)
            node(child);
    }

    std::vector<char16_t> m_units;
    QStringList m_files;
    QHash<QString, qsizetype> m_fileIndex;
    qsizetype m_file = 0;
};

/// Reads units an Encoder wrote. They come from the program's own build, so only their version and
/// size are checked; within them every count is trusted.
class Decoder {
public:
    explicit Decoder(const char16_t *units) : m_at(units + kHeaderUnits)
    {
        m_files.resize(count());
        for (QString &file : m_files)
            file = text();
    }

    void node(Node &stored)
    {
        stored.name = text();
        stored.kind = text();
        location(stored.location);
        properties(stored.properties);
        stored.children.resize(count());
        for (Node &child : stored.children)
            node(child);
    }

    const char16_t *position() const { return m_at; }

private:
    size_t count()
    {
        size_t value = *m_at++;
        if (value & 0x8000)
            value = ((value & 0x7fff) << 16) | *m_at++;
        return value;
    }
    quint64 raw(int units)
    {
        quint64 bits = 0;
        for (int i = 0; i < units; ++i)
            bits |= quint64(*m_at++) << (16 * i);
        return bits;
    }
    QString text()
    {
        const size_t stored = count();
        if (stored == 0)
            return QString();
        // Refers to the units in place: nothing is copied or allocated.
        const QString value = QString::fromRawData(reinterpret_cast<const QChar *>(m_at), qsizetype(stored - 1));
        m_at += stored - 1;
        return value;
    }
    void location(SourceLocation &where)
    {
        const size_t line = count();
        if (line & 1)
            m_file = m_files[count()];
        // A copy made and moved in: both inline, where assigning a copy is a call into Qt.
        where.file = QString(m_file);
        where.line = int(line >> 1);
        where.column = int(count());
    }
    void properties(std::vector<Property> &list)
    {
        list.resize(count());
        for (Property &property : list) {
            property.name = text();
            location(property.location);
            value(property.value);
        }
    }
    void value(Value &stored)
    {
        stored.type = Value::Type(count());
        location(stored.location);
        switch (stored.type) {
        case Value::Type::String:
        case Value::Type::Identifier: stored.text = text(); break;
        case Value::Type::Integer:
            stored.integer = qint64(raw(4));
            stored.number = double(stored.integer);
            break;
        case Value::Type::Number: stored.number = std::bit_cast<double>(raw(4)); break;
        case Value::Type::Boolean: stored.boolean = count() != 0; break;
        case Value::Type::Colour: stored.colour = QRgb(raw(2)); break;
        case Value::Type::List:
            stored.list.resize(count());
            for (Value &element : stored.list)
                value(element);
            break;
        case Value::Type::Items:
            stored.items.resize(count());
            for (std::vector<Property> &item : stored.items)
                properties(item);
            break;
        }
    }

    const char16_t *m_at;
    std::vector<QString> m_files;
    QString m_file;
};

} // namespace

std::vector<char16_t> compileDefinition(const Node &root)
{
    return Encoder().encode(root);
}

std::optional<Node> decodeDefinition(std::span<const char16_t> units, QString *error)
{
    if (units.size() < kHeaderUnits || units[0] != kFormatVersion) {
        *error = QStringLiteral("compiled definition of format %1, this program reads format %2")
                     .arg(units.empty() ? 0 : int(units[0]))
                     .arg(int(kFormatVersion));
        return std::nullopt;
    }
    const size_t size = size_t(units[1]) | size_t(units[2]) << 16;
    if (size != units.size()) {
        *error = QStringLiteral("compiled definition of %1 units, its header states %2").arg(units.size()).arg(size);
        return std::nullopt;
    }
    Decoder decoder(units.data());
    Node root;
    decoder.node(root);
    Q_ASSERT(decoder.position() == units.data() + units.size());
    return root;
}

} // namespace forms
