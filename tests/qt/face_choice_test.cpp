// Which faces lotto asks for, on systems with and without the Windows faces: each system is a
// fontconfig configuration of the test's own over the fonts installed here, in which free fonts
// pose as Windows faces (renamed as fontconfig scans them) or Windows faces are hidden. lotto runs
// in a process of its own on each (face_probe), since Qt reads the fonts once a process, with
// fontconfig reporting every match and sort it is asked for (FC_DEBUG).
#include "tests/support/expected_windows.h"
#include "program/faces.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Fonts called `from` are called `to` instead.
QString renamed(const QString &from, const QString &to)
{
    return uR"(<match target="scan"><test name="family"><string>%1</string></test>)"
           uR"(<edit name="family" mode="assign" binding="same"><string>%2</string></edit></match>)"_s.arg(from, to);
}

// Fonts called `family` are left out, as if they were not installed.
QString hidden(const QString &family)
{
    return uR"(<selectfont><rejectfont><pattern><patelt name="family"><string>%1</string></patelt></pattern></rejectfont></selectfont>)"_s
        .arg(family);
}

// A family no system has, which the probe asks for after lotto's windows: that fontconfig is seen
// looking for it shows the report is read right, whatever Qt asks fontconfig about the faces it has.
const QString absentFamily = u"Face Probe Absent Face"_s;

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The Windows faces the windows ask for, in the order their controls first name them.
QStringList windowsFaces()
{
    QStringList faces;
    for (const char *window : {"LottoOrvel", "Help1"})
        for (const lotto::expected::Row &row : lotto::expected::controls(window))
            if (const QString face = qs(lotto::expected::fontOf(row).face); !faces.contains(face))
                faces << face;
    return faces;
}

QString lookAlikeOf(const QString &face) { return QString::fromLatin1(lotto::lookAlikeOf(face.toStdString())); }

// Fonts installed here, none of them a look-alike, that can pose as Windows faces where a face's
// own look-alike is another's too.
const QStringList spareFonts{u"Liberation Serif"_s, u"Liberation Mono"_s};

// A free font installed here that poses as each Windows face: the face's look-alike where it is
// that face's alone, so that no other face loses its own; a spare font otherwise.
QStringList posersOf(const QStringList &faces)
{
    QStringList posers;
    qsizetype spare = 0;
    for (const QString &face : faces) {
        const QString lookAlike = lookAlikeOf(face);
        const bool shared = std::count_if(faces.begin(), faces.end(),
                                          [&](const QString &other) { return lookAlikeOf(other) == lookAlike; }) > 1;
        posers << (shared ? spareFonts.at(spare++) : lookAlike);
    }
    return posers;
}

struct ProbeRun {
    QSet<QString> asked;     // families lotto's windows and controls asked for
    QStringList drawnOther;  // "asked -> drawn" wherever a control was drawn in another family
    QSet<QString> queried;   // the first family of every fontconfig match and sort, case-folded
};

// Runs the probe on the fonts installed here with `rules` applied, into `run`.
void runProbe(const QString &rules, ProbeRun &run)
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Nothing but the fonts and the rules: no cache shared with the system, where fonts were
    // scanned without the rules, and no configuration of the system's or the user's.
    QFile config(dir.filePath(u"fonts.conf"_s));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(uR"(<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd"><fontconfig>)"
                 uR"(<dir>/usr/share/fonts</dir><cachedir>%1</cachedir>%2</fontconfig>)"_s
                     .arg(dir.filePath(u"cache"_s), rules)
                     .toUtf8());
    config.close();

    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"FONTCONFIG_FILE"_s, config.fileName());
    environment.insert(u"FC_DEBUG"_s, u"1"_s); // matches and sorts
    environment.insert(u"XDG_RUNTIME_DIR"_s, dir.path()); // made for the owner alone, as Qt wants it
    probe.setProcessEnvironment(environment);
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(QStringLiteral(FACE_PROBE), {absentFamily});
    QVERIFY2(probe.waitForFinished(60'000), "face_probe did not end within 60 s");
    QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0, "face_probe failed");

    // fontconfig prints "Match Pattern ..." or "Sort Pattern ...", then the pattern's elements one
    // a line, the families first: <tab>family: "Comic Neue"(s) "sans-serif"(w) ...
    bool inPattern = false;
    for (const QString &line : QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n')) {
        const QStringList fields = line.split(u'\t');
        if (fields.size() == 4 && fields[0] == u"face") {
            run.asked.insert(fields[2]);
            if (fields[3] != fields[2])
                run.drawnOther << fields[2] + u" -> "_s + fields[3];
        } else if (line.startsWith(u"Match Pattern") || line.startsWith(u"Sort Pattern")) {
            inPattern = true;
        } else if (inPattern && line.startsWith(u"\tfamily: \"")) {
            run.queried.insert(line.section(u'"', 1, 1).toCaseFolded());
            inPattern = false;
        }
    }
}

} // namespace

class FaceChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void shouldAskForInstalledFacesOnly_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QSet<QString>>("asked");
        QTest::addColumn<QStringList>("missing"); // never to be looked for

        const QStringList faces = windowsFaces();
        const QStringList posers = posersOf(faces);
        QString noFace, everyFace;
        QSet<QString> faceSet, lookAlikes;
        for (qsizetype i = 0; i < faces.size(); ++i) {
            noFace += hidden(faces[i]);
            everyFace += renamed(posers[i], faces[i]);
            faceSet << faces[i];
            lookAlikes << lookAlikeOf(faces[i]);
        }
        QTest::newRow("no Windows face") << noFace << lookAlikes << faces;
        QTest::newRow("every Windows face") << everyFace << faceSet << lookAlikes.values();
        // The first face alone: that face, and the others' look-alikes.
        const QString first = faces.first();
        QString firstAlone = renamed(posers.first(), first);
        QSet<QString> asked{first};
        QStringList missing{lookAlikeOf(first)};
        for (const QString &face : faces.mid(1)) {
            firstAlone += hidden(face);
            asked << lookAlikeOf(face);
            missing << face;
        }
        QTest::newRow(qPrintable(first + u" alone"_s)) << firstAlone << asked << missing;
    }

    void shouldAskForInstalledFacesOnly()
    {
        QFETCH(QString, rules);
        QFETCH(QSet<QString>, asked);
        QFETCH(QStringList, missing);
        ProbeRun run;
        runProbe(rules, run);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(run.asked, asked);
        QVERIFY2(run.drawnOther.isEmpty(), qPrintable(run.drawnOther.join(u", "_s)));
        QStringList queried = run.queried.values();
        queried.sort();
        const QString report = u"; fontconfig was asked for: "_s + queried.join(u", "_s);
        QVERIFY2(run.queried.contains(absentFamily.toCaseFolded()), qPrintable(u"no search for "_s + absentFamily + report));
        for (const QString &family : missing)
            QVERIFY2(!run.queried.contains(family.toCaseFolded()), qPrintable(u"fontconfig looked for "_s + family + report));
    }
};

QTEST_GUILESS_MAIN(FaceChoiceTest)
#include "face_choice_test.moc"
