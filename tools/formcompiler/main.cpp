// formcompiler OUTPUT.cpp TOP... -- RESOURCE=FILE...
//
// Compiles the program's definitions at build time. Each TOP is the resource path a top-level
// definition is loaded by (":/receivables/frame.form"); each RESOURCE=FILE says which source file a
// resource path stands for, for the tops and every file they include. The definitions are read by
// the program's own reader, their positions kept as resource paths, so that a load error names the
// same file:line:column as when the text was read at run time. OUTPUT.cpp holds the compiled units
// and app::compiledDefinition, which finds them by resource path.
//
// A definition that does not read stops the build with the reader's error, placed in the source
// file; so does an include of a file the build does not list, which would not rebuild the program
// when it changes.

#include "forms/compiledform.h"
#include "forms/reader.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>
#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "formcompiler: %s\n", qPrintable(message));
    return 1;
}

/// @p text as the body of a C++ string literal.
QString escaped(const QString &text)
{
    QString out = text;
    out.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return out;
}

void writeUnits(QTextStream &out, const QString &name, const std::vector<char16_t> &units)
{
    out << "const char16_t " << name << "[] = {";
    for (size_t i = 0; i < units.size(); ++i)
        out << (i % 16 ? " " : "\n    ") << "0x" << Qt::hex << unsigned(units[i]) << Qt::dec << ',';
    out << "\n};\n\n";
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const qsizetype separator = arguments.indexOf(QStringLiteral("--"));
    if (separator < 2)
        return fail(QStringLiteral("usage: formcompiler OUTPUT.cpp TOP... -- RESOURCE=FILE..."));
    const QString outputPath = arguments.front();
    const QStringList tops = arguments.mid(1, separator - 1);

    QHash<QString, QString> sources;  // resource path -> source file
    for (const QString &mapping : arguments.mid(separator + 1)) {
        const qsizetype equals = mapping.indexOf(u'=');
        if (equals < 1)
            return fail(QStringLiteral("%1 is not RESOURCE=FILE").arg(mapping));
        sources.insert(mapping.left(equals), mapping.mid(equals + 1));
    }
    QSet<QString> unlisted;
    const forms::DefinitionReader::Loader load = [&](const QString &path) -> std::optional<QByteArray> {
        const auto source = sources.constFind(path);
        if (source == sources.cend()) {
            unlisted.insert(path);
            return std::nullopt;
        }
        QFile file(*source);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    };

    QString code;
    QTextStream out(&code);
    out << "// Written by tools/formcompiler from the definition files at build time.\n\n"
           "#include \"app/compileddefinitions.h\"\n\n"
           "#include <QString>\n\n"
           "namespace app {\nnamespace {\n\n";
    QString lookup;
    for (qsizetype i = 0; i < tops.size(); ++i) {
        forms::DefinitionReader reader(load);
        const std::optional<forms::Node> root = reader.read(tops[i]);
        if (!root) {
            forms::LoadError error = reader.errors().front();
            error.location.file = sources.value(error.location.file, error.location.file);
            for (const QString &path : std::as_const(unlisted))
                fail(QStringLiteral("%1 is not among the definition files the build lists").arg(path));
            return fail(error.toString());
        }
        const QString name = QStringLiteral("kDefinition%1").arg(i);
        out << "// " << tops[i] << '\n';
        writeUnits(out, name, forms::compileDefinition(*root));
        lookup += QStringLiteral("    if (resourcePath == QStringView(u\"%1\"))\n        return %2;\n")
                      .arg(escaped(tops[i]), name);
    }
    out << "} // namespace\n\n"
           "std::span<const char16_t> compiledDefinition(const QString &resourcePath)\n{\n"
        << lookup << "    return {};\n}\n\n} // namespace app\n";
    out.flush();

    QSaveFile output(outputPath);
    if (!output.open(QIODevice::WriteOnly) || output.write(code.toUtf8()) < 0 || !output.commit())
        return fail(QStringLiteral("%1: %2").arg(outputPath, output.errorString()));
    return 0;
}
