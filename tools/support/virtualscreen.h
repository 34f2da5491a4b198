#pragma once
// A screen of a stated size for programs that run on the offscreen platform. Its own default screen
// is 800 x 800, too small for a window laid out at 1435 x 706: a maximised window would come out
// smaller than on any real desktop.

#include <QByteArray>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSize>
#include <QTemporaryFile>
#include <optional>

namespace tools {

/// The size of a "WxH" text such as "1920x1080"; nothing when it is not two positive whole numbers.
inline std::optional<QSize> parseScreenSize(const QString &text)
{
    const QStringList parts = text.split(u'x');
    if (parts.size() != 2)
        return std::nullopt;
    bool widthOk = false;
    bool heightOk = false;
    const int width = parts[0].toInt(&widthOk);
    const int height = parts[1].toInt(&heightOk);
    if (!widthOk || !heightOk || width <= 0 || height <= 0 || width > 16384 || height > 16384)
        return std::nullopt;
    return QSize(width, height);
}

/// Makes the offscreen platform start with one screen of @p size at 96 dots per inch, all of it work
/// area. Call before the application object exists. The platform reads its screens from a file, so
/// the configuration is written to a temporary one that lives until the process ends. Returns false
/// when that file cannot be written.
inline bool useOffscreenScreen(QSize size)
{
    static QTemporaryFile configuration(QDir::tempPath() + QStringLiteral("/offscreen-screen-XXXXXX.json"));
    const QJsonObject screen{{QStringLiteral("name"), QStringLiteral("screen")},
                             {QStringLiteral("x"), 0},
                             {QStringLiteral("y"), 0},
                             {QStringLiteral("width"), size.width()},
                             {QStringLiteral("height"), size.height()},
                             {QStringLiteral("logicalDpi"), 96},
                             {QStringLiteral("logicalBaseDpi"), 96},
                             {QStringLiteral("dpr"), 1}};
    const QByteArray json = QJsonDocument(QJsonObject{{QStringLiteral("screens"), QJsonArray{screen}}}).toJson();
    if (!configuration.open() || !configuration.resize(0) || configuration.write(json) != json.size() || !configuration.flush())
        return false;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(configuration.fileName()));
    return true;
}

} // namespace tools
