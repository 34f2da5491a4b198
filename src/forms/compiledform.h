#pragma once
// A definition tree compiled at build time into 16-bit units that the program carries as constant
// data, so that starting reads no text. The text files stay the source of truth: tools/formcompiler
// reads them and writes the units, the program decodes them into the same tree the reader makes,
// source positions included, so load errors still name file:line:column.

#include "forms/definition.h"

#include <QString>
#include <optional>
#include <span>
#include <vector>

namespace forms {

/// The units of @p root: a header (format version, size), the names of the files its positions
/// point into, then the tree.
std::vector<char16_t> compileDefinition(const Node &root);

/// The tree compiled into @p units. Its texts point into the units, which must outlive the tree and
/// everything its texts are handed to (object names, captions): the program's constant data does.
/// Units of another format version, or whose size is not the one their header states, give nothing
/// and a worded @p error.
std::optional<Node> decodeDefinition(std::span<const char16_t> units, QString *error);

} // namespace forms
