#pragma once
// Reader of the definition text format.
//
//   object FContaReceber: Window          // a component: name, kind
//     Caption = "Contas a Receber"        // strings with \n \t \" \\ \uXXXX escapes
//     Left = 179                          // integers, decimals (12.75), true / false
//     Color = #F0F0F0                     // colours, or identifiers such as ButtonFace
//     Font = "Tahoma", 8, Bold            // a comma-separated list (or in parentheses)
//     Images = FDMParametro.ILGlyph       // identifiers may be dotted
//     Columns = <                         // item blocks, for collections
//       item FieldName = "Sel" Width = 30 end
//     >
//     include "consultation.form"         // splices properties and objects of another file here
//   end
//
// The reader stops at the first error, which it reports with file:line:column; it never returns a
// half-read tree.

#include "forms/definition.h"

#include <QByteArray>
#include <functional>
#include <optional>

namespace forms {

class DefinitionReader {
public:
    /// Returns the bytes of a definition file, or nothing when it does not exist.
    using Loader = std::function<std::optional<QByteArray>(const QString &path)>;

    /// The default loader reads Qt resources and files through QFile.
    explicit DefinitionReader(Loader loader = {});

    /// Reads the top-level object stored in @p path. On failure, errors() holds the one error met.
    std::optional<Node> read(const QString &path);
    /// Reads a top-level object from text; @p fileName names it in errors and anchors includes.
    std::optional<Node> readText(const QString &text, const QString &fileName);

    const std::vector<LoadError> &errors() const { return m_errors; }

private:
    Loader m_loader;
    std::vector<LoadError> m_errors;
};

} // namespace forms
