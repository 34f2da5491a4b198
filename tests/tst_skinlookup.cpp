// Finding a skin: unpacked folder first, packed file next, internal skin last; an unreadable skin
// in the folder gives its message and is passed over; an unknown name falls back to the first
// internal skin. Also the real start-up: the window selects its skin while it is read.

#include "skin/archive.h"
#include "skin/skin.h"
#include "skin/iconfont.h"
#include "skin/skinengine.h"
#include "skin/skinlog.h"
#include "skin/skinlookup.h"
#include "skin/skinmanager.h"
#include "support/testsupport.h"

#include <QTemporaryDir>
#include <QtTest>

using skin::SkinCandidate;

namespace {

/// A skin's settings whose name tells where it was read from.
QByteArray optionsNamed(const QString &name)
{
    // The Name field records where the settings came from, so a test can read back which candidate
    // was loaded.
    return QStringLiteral("[SKIN]\nName = %1\nVersion = 15.0\n[FORM]\nColor = #102030\n").arg(name).toUtf8();
}

QByteArray packed(const QString &name)
{
    // This is a packed skin with just the one OPTIONS.DAT entry.
    return skin::Archive::write({{QStringLiteral("OPTIONS.DAT"), optionsNamed(name)}});
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // Parent folders are created first, so nested skin folders such as "<name>/Options.dat" can be
    // written.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// kSport is always placed first among the internal skins built here, which makes it the fallback
// for an unknown name.
const QString kSport = QStringLiteral("Notes Sport (internal)");
const QString kPink = QStringLiteral("Anime Pink (internal)");

} // namespace

class TestSkinLookup : public QObject {
    Q_OBJECT
private slots:
    void resolvesFolder_data();
    void resolvesFolder();
    void selects_data();
    void selects();
    void foldersAreTriedInTurn();
    void fallBacksAreLoggedWhenAsked();
    void startUpSelectsTheStoredSkin();
    void startUpFindsSkinsInTheDataFolder_data();
    void startUpFindsSkinsInTheDataFolder();
};

void TestSkinLookup::resolvesFolder_data()
{
    // Each row is resolved with /opt/contas as the program folder and the two data folders below:
    // a drive-letter path is replaced by the data folders, a trailing slash is dropped, and a
    // relative path is joined to /opt/contas with backslashes turned into slashes and ".."
    // collapsed, so "..\\shared\\skins" becomes /opt/shared/skins.
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QStringList>("expected");
    const QStringList dataFolders{"/home/u/.local/share/ContasReceber/Skins", "/usr/share/ContasReceber/Skins"};
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("drive letter: the data folders") << "C:\\Contas\\Skins" << dataFolders;
    QTest::newRow("absolute") << "/srv/skins/" << QStringList{"/srv/skins"};
    QTest::newRow("relative") << "skins" << QStringList{"/opt/contas/skins"};
    QTest::newRow("relative with backslashes") << "..\\shared\\skins" << QStringList{"/opt/shared/skins"};
}

void TestSkinLookup::resolvesFolder()
{
    QFETCH(QString, configured);
    QFETCH(QStringList, expected);
    // This repeats the data-folder list from the _data function, because a data row cannot carry
    // it.
    const QStringList dataFolders{"/home/u/.local/share/ContasReceber/Skins", "/usr/share/ContasReceber/Skins"};
    QCOMPARE(skin::resolveSkinFolders(configured, QStringLiteral("/opt/contas"), dataFolders), expected);
}

void TestSkinLookup::selects_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("folderContent");  // "unpacked", "unpacked without options", "packed", "bad packed", "bad unpacked"
    QTest::addColumn<int>("internalCount");
    QTest::addColumn<QString>("loadedFrom");         // the Name in the loaded skin's settings, empty: none
    QTest::addColumn<QString>("activeName");
    QTest::addColumn<bool>("message");

    const QStringList none;
    // With nothing in the folder, the requested kPink comes from internal skin 1.
    QTest::newRow("nothing in the folder") << kPink << none << 2 << "internal 1" << kPink << false;
    QTest::newRow("unpacked wins") << kPink << QStringList{"unpacked", "packed"} << 2 << "unpacked" << kPink << false;
    QTest::newRow("packed next") << kPink << QStringList{"packed"} << 2 << "packed" << kPink << false;
    QTest::newRow("folder without Options.dat") << kPink << QStringList{"unpacked without options", "packed"} << 2
                                                << "packed" << kPink << false;
    // A damaged skin in the folder produces a message, and the lookup then moves on to the
    // internal copy.
    QTest::newRow("unreadable packed") << kPink << QStringList{"bad packed"} << 2 << "internal 1" << kPink << true;
    QTest::newRow("unreadable unpacked") << kPink << QStringList{"bad unpacked"} << 2 << "internal 1" << kPink << true;
    // An unknown name falls back to internal skin 0, and the active name becomes kSport.
    QTest::newRow("unknown name") << "Nowhere" << none << 2 << "internal 0" << kSport << false;
    QTest::newRow("unknown name found in the folder") << "Nowhere" << QStringList{"packed"} << 2 << "packed"
                                                      << "Nowhere" << false;
    // With no candidate at all, no skin is loaded but the requested name stays active.
    QTest::newRow("no skins at all") << kPink << none << 0 << "" << kPink << false;
    QTest::newRow("unreadable and no internal skins") << kPink << QStringList{"bad packed"} << 0 << "" << kPink << true;
}

void TestSkinLookup::selects()
{
    QFETCH(QString, name);
    QFETCH(QStringList, folderContent);
    QFETCH(int, internalCount);
    QFETCH(QString, loadedFrom);
    QFETCH(QString, activeName);
    QFETCH(bool, message);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // An unpacked skin is a folder named after the skin, and a packed one is "<name>.asz" beside
    // it.
    const QString unpacked = folder.filePath(name);
    for (const QString &content : folderContent) {
        if (content == QLatin1String("unpacked"))
            writeFile(unpacked + QStringLiteral("/Options.dat"), optionsNamed(QStringLiteral("unpacked")));
        else if (content == QLatin1String("unpacked without options"))
            writeFile(unpacked + QStringLiteral("/Readme.txt"), "not a skin");
        else if (content == QLatin1String("bad unpacked"))
            writeFile(unpacked + QStringLiteral("/Options.dat"), "[SKIN\n");
        else if (content == QLatin1String("packed"))
            writeFile(folder.filePath(name + QStringLiteral(".asz")), packed(QStringLiteral("packed")));
        else if (content == QLatin1String("bad packed"))
            writeFile(folder.filePath(name + QStringLiteral(".asz")), packed(QStringLiteral("x")).left(30));
    }

    skin::SkinSources sources;
    for (int i = 0; i < internalCount; ++i)
        sources.internal.push_back({i == 0 ? kSport : kPink, 15.0, {}, QStringLiteral("%1.asz").arg(i)});
    // The loaded Name becomes "internal " plus the first character of the file name, which is the
    // index, so "1.asz" gives "internal 1".
    sources.internalData = [](const skin::InternalSkin &internal) -> std::optional<QByteArray> {
        return packed(QStringLiteral("internal ") + internal.fileName.left(1));
    };
    QStringList messages;
    // Messages are collected here instead of being shown, so the test can check their exact text.
    sources.reportFormatError = [&messages](const QString &text) { messages.append(text); };

    const skin::SkinSelection selection = skin::selectSkin(name, {folder.path()}, sources);
    // An empty string stands for "no skin loaded" and matches rows whose loadedFrom is empty.
    QCOMPARE(selection.skin ? selection.skin->options().name() : QString(), loadedFrom);
    QCOMPARE(selection.name, activeName);
    if (message)
        QCOMPARE(messages, QStringList{QStringLiteral("Internal format error in the \"%1\" skin. Please, update this skin to "
                                                      "latest version.").arg(name)});
    else
        QVERIFY(messages.isEmpty());
}

void TestSkinLookup::foldersAreTriedInTurn()
{
    QTemporaryDir user;
    QTemporaryDir system;
    writeFile(user.filePath(kPink + QStringLiteral(".asz")), packed(QStringLiteral("user")));
    writeFile(system.filePath(kPink + QStringLiteral("/Options.dat")), optionsNamed(QStringLiteral("system")));
    // Candidates follow the folder order (the user's packed file first, then the system's unpacked
    // folder), and the internal entry comes last; its index is 1 because kPink is the second name
    // in the internal list.
    const std::vector<SkinCandidate> candidates = skin::skinCandidates(kPink, {user.path(), system.path()}, {kSport, kPink});
    QCOMPARE(candidates.size(), size_t(3));
    QCOMPARE(candidates[0].source, SkinCandidate::Source::PackedFile);
    QCOMPARE(candidates[0].path, user.filePath(kPink + QStringLiteral(".asz")));
    QCOMPARE(candidates[1].source, SkinCandidate::Source::Folder);
    QCOMPARE(candidates[1].path, system.filePath(kPink));
    QCOMPARE(candidates[2].source, SkinCandidate::Source::Internal);
    QCOMPARE(candidates[2].internalIndex, 1);
}

void TestSkinLookup::fallBacksAreLoggedWhenAsked()
{
    skin::SkinSources sources;
    sources.internal.push_back({kSport, 15.0, {}, QStringLiteral("0.asz")});
    sources.internalData = [](const skin::InternalSkin &) -> std::optional<QByteArray> { return packed(QStringLiteral("x")); };
    // The program writes nothing: the category is off unless a logging rule turns it on.
    QVERIFY(!skin::lcSkin().isWarningEnabled());
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    skin::selectSkin(QStringLiteral("Nowhere"), {}, sources);

    // Enabling the contas.skin category makes the same fallback warn and name the missing skin.
    QLoggingCategory::setFilterRules(QStringLiteral("contas.skin=true"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no skin named \"Nowhere\"")));
    skin::selectSkin(QStringLiteral("Nowhere"), {}, sources);
    // Clearing the rules keeps the category off for the tests that follow.
    QLoggingCategory::setFilterRules(QString());
}

void TestSkinLookup::startUpSelectsTheStoredSkin()
{
    testing::StartedProgram started;
    QCOMPARE(started.startResult, 0);
    // The manager is found by its object name, and a null result means the window did not create
    // it.
    auto *manager = started.find<skin::SkinManager>(QStringLiteral("sSkinManager1"));
    QVERIFY(manager);
    QCOMPARE(manager->skinName(), kSport);
    // The manager reports version 15.0 as "15".
    QCOMPARE(manager->skinInfo(), QStringLiteral("15"));
    QCOMPARE(manager->internalSkins().size(), size_t(11));
    QCOMPARE(skin::Engine::instance().skinName(), kSport);
    QVERIFY(skin::IconFont::isRegistered());
    // A normal start-up must not show any message box.
    QVERIFY(started.presenter->boxes.empty());
    // Shutdown must release the engine's skin and unregister the icon font.
    started.program->shutdown();
    QVERIFY(!skin::Engine::instance().skin());
    QVERIFY(!skin::IconFont::isRegistered());
}

void TestSkinLookup::startUpFindsSkinsInTheDataFolder_data()
{
    QTest::addColumn<QStringList>("content");  // "unpacked", "packed", "damaged packed"
    QTest::addColumn<QString>("version");       // the skin information the manager reports
    QTest::addColumn<bool>("message");
    QTest::newRow("unpacked") << QStringList{"unpacked", "packed"} << "42" << false;
    QTest::newRow("packed") << QStringList{"packed"} << "43" << false;
    // A damaged packed skin makes the program use its own internal copy (version 15) and show one
    // box.
    QTest::newRow("damaged packed: the program's own") << QStringList{"damaged packed"} << "15" << true;
}

void TestSkinLookup::startUpFindsSkinsInTheDataFolder()
{
    QFETCH(QStringList, content);
    QFETCH(QString, version);
    QFETCH(bool, message);
    QTemporaryDir dataHome;
    QVERIFY(dataHome.isValid());
    // Skins are looked up under "<application name>/Skins" inside XDG_DATA_HOME.
    const QString skins = dataHome.filePath(QCoreApplication::applicationName() + QStringLiteral("/Skins"));
    auto options = [](const char *version) { return QByteArray("[SKIN]\nVersion = ") + version + "\n[FORM]\nColor = #102030\n"; };
    for (const QString &item : content) {
        if (item == QLatin1String("unpacked"))
            writeFile(skins + u'/' + kSport + QStringLiteral("/Options.dat"), options("42"));
        else if (item == QLatin1String("packed"))
            writeFile(skins + u'/' + kSport + QStringLiteral(".asz"), skin::Archive::write({{QStringLiteral("OPTIONS.DAT"), options("43")}}));
        else
            writeFile(skins + u'/' + kSport + QStringLiteral(".asz"), QByteArray("ASzf\xff\xff\xff\x7f") + QByteArray(64, 'x'));
    }
    const QByteArray savedHome = qgetenv("XDG_DATA_HOME");
    const QByteArray savedDirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    // XDG_DATA_DIRS points to a folder the test never creates, so only the temporary data home is
    // searched.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(dataHome.filePath(QStringLiteral("none"))));
    // The guard puts back the old values, and a variable that was unset (a null value) is unset
    // again, so later tests see the original environment.
    auto restore = qScopeGuard([&] {
        savedHome.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", savedHome);
        savedDirs.isNull() ? qunsetenv("XDG_DATA_DIRS") : qputenv("XDG_DATA_DIRS", savedDirs);
    });

    testing::StartedProgram started;
    QCOMPARE(started.startResult, 0);
    auto *manager = started.find<skin::SkinManager>(QStringLiteral("sSkinManager1"));
    QCOMPARE(manager->skinName(), kSport);
    QCOMPARE(manager->skinInfo(), version);
    // Exactly one box appears when the packed skin is damaged, and none otherwise.
    QCOMPARE(started.presenter->boxes.size(), size_t(message ? 1 : 0));
    if (message)
        QCOMPARE(started.presenter->boxes[0].text, skin::formatErrorMessage(kSport));
    // The window must still paint with whichever skin was chosen.
    started.show();
    QVERIFY(!started.window()->grab().isNull());
}

// QTEST_MAIN builds a full application here, because these tests start the real window.
QTEST_MAIN(TestSkinLookup)
#include "tst_skinlookup.moc"
