// libFuzzer target: the packed skin reader on arbitrary bytes. It must return an archive or an
// error, never crash, hang or allocate beyond its caps.

#include "skin/archive.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QString error;
    const std::optional<skin::Archive> archive = skin::Archive::read(bytes, &error);
    if (archive) {
        // What was read must pack and read back to the same entries.
        const std::optional<skin::Archive> again = skin::Archive::read(skin::Archive::write(archive->entries()), &error);
        if (!again || again->entries().size() != archive->entries().size())
            __builtin_trap();
        for (size_t i = 0; i < archive->entries().size(); ++i)
            if (again->entries()[i].name != archive->entries()[i].name || again->entries()[i].data != archive->entries()[i].data)
                __builtin_trap();
    }
    return 0;
}
