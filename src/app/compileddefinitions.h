#pragma once
// The program's own definitions (the receivables window, Form1, the icon module), compiled into it
// at build time by tools/formcompiler from the definition files, which stay the source of truth:
// starting reads no text.

#include <QString>
#include <span>

namespace app {

/// The compiled units of the definition whose text is the resource @p resourcePath
/// (":/receivables/frame.form"), or none for a path not compiled in.
std::span<const char16_t> compiledDefinition(const QString &resourcePath);

} // namespace app
