// The map of where an award stands: its figures against the summary's rows
// (read back from the SVG file as any program would), the places of the dots
// and insets, and --summary-map.

#include "award/ProgressSummary.h"
#include "award/ReferenceList.h"
#include "cli/CommandLineRun.h"
#include "logread/LogReader.h"
#include "map/JapanMap.h"
#include "map/MapFile.h"
#include "model/AppModel.h"
#include "support/CommandLineCall.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QImage>
#include <QMap>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

const QString kSample = QStringLiteral(AWARD_SOURCE_DIR "/tools/demo/sample.adi");

struct Figures {
    int counted = 0, worked = 0, total = 0;
    bool operator==(const Figures&) const = default;
};

// What an SVG file says: figures by prefecture name, states by reference number.
struct SvgContents {
    QMap<QString, Figures> prefectures; // by data-name
    QMap<QString, QString> ids;         // pref-NN -> data-name
    QMap<QString, QString> dots;        // number -> data-state
    int duplicateIds = 0;
};

SvgContents readSvg(const QByteArray& bytes)
{
    SvgContents out;
    QSet<QString> seen;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        const QString id = a.value(QStringLiteral("id")).toString();
        if (!id.isEmpty() && seen.contains(id))
            ++out.duplicateIds;
        seen.insert(id);
        if (id.startsWith(QLatin1String("pref-"))) {
            const QString name = a.value(QStringLiteral("data-name")).toString();
            out.ids.insert(id, name);
            out.prefectures.insert(name, {a.value(QStringLiteral("data-counted")).toInt(),
                                          a.value(QStringLiteral("data-worked")).toInt(),
                                          a.value(QStringLiteral("data-total")).toInt()});
        } else if (id.startsWith(QLatin1String("ref-"))) {
            out.dots.insert(id.mid(4), a.value(QStringLiteral("data-state")).toString());
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return out;
}

QString stateName(ReferenceState s)
{
    switch (s) {
    case ReferenceState::Confirmed:
    case ReferenceState::Applied:
        return QStringLiteral("counted");
    case ReferenceState::Worked:
        return QStringLiteral("worked");
    case ReferenceState::NotWorked:
        break;
    }
    return QStringLiteral("missing");
}

ProgressSummary sampleSummary(Award award, bool unconfirmed, const QHash<QString, QDate>& applied = {})
{
    LogReadResult read = ReadLogFile(kSample);
    EXPECT_TRUE(read.opened) << read.error.toStdString();
    return SummarizeProgress(read.contacts, award, QString(), unconfirmed, ReferenceList::BuiltIn(), applied);
}

} // namespace

// Every prefecture's figures in the file are the summary's rows counted by the
// prefecture's name (the table's column), and every dot has its row's state.
TEST(SummaryMap, SvgFiguresAreTheSummarys)
{
    const QHash<QString, QDate> applied{{QStringLiteral("1002"), QDate(2024, 5, 1)},
                                        {QStringLiteral("02"), QDate(2024, 5, 1)},
                                        {QStringLiteral("01001"), QDate(2024, 5, 1)}};
    struct Case {
        Award award;
        bool unconfirmed;
        bool withApplications;
    } cases[] = {
        {Award::Jcc, false, false}, {Award::Jcc, true, false},  {Award::Jcg, false, false},
        {Award::Jcg, true, true},   {Award::Waja, false, false}, {Award::Waja, true, true},
        {Award::Jcc, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(AwardCaption(c.award).toStdString() + (c.unconfirmed ? " unconfirmed" : "")
                     + (c.withApplications ? " applied" : ""));
        const ProgressSummary summary = sampleSummary(c.award, c.unconfirmed, c.withApplications ? applied : QHash<QString, QDate>{});
        const SummaryMap map = BuildSummaryMap(summary);
        const SvgContents svg = readSvg(MapSvg(map, LayOutMap(map)));

        QMap<QString, Figures> expected;
        for (int p = 1; p <= 47; ++p)
            expected.insert(ReferenceList::BuiltIn().prefectureName(p), {});
        int counted = 0;
        for (const SummaryRow& r : summary.rows) {
            Figures& f = expected[r.prefecture];
            ++f.total;
            if (stateName(r.state) == QLatin1String("counted"))
                ++f.counted, ++counted;
            else if (r.state == ReferenceState::Worked)
                ++f.worked;
        }
        EXPECT_GT(counted, 0); // the sample log counts something for every award
        EXPECT_EQ(svg.prefectures, expected);
        EXPECT_EQ(svg.ids.size(), 47);
        EXPECT_EQ(svg.duplicateIds, 0);

        if (c.award == Award::Waja) {
            EXPECT_TRUE(svg.dots.isEmpty());
            continue;
        }
        EXPECT_EQ(svg.dots.size(), qsizetype(summary.rows.size())); // the League's list places every reference
        for (const SummaryRow& r : summary.rows)
            EXPECT_EQ(svg.dots.value(r.number), stateName(r.state)) << r.number.toStdString();
    }
}

// The map takes any award's rows: a prefecture number and a state each. A row
// without a place still counts, only without a dot; one with no prefecture
// counts in the totals alone.
TEST(SummaryMap, FiguresFromRowsOfAnyAward)
{
    ProgressSummary s;
    s.award = Award::Jcc;
    const auto row = [](const char* number, int league, ReferenceState state, float lat, float lon) {
        SummaryRow r;
        r.number = QString::fromLatin1(number);
        r.prefectureCode = league;
        r.state = state;
        r.lat = lat;
        r.lon = lon;
        return r;
    };
    s.rows = {row("1001", 10, ReferenceState::Confirmed, 35.7f, 139.7f), // Tokyo: the League's 10, JIS 13
              row("1002", 10, ReferenceState::Applied, 35.6f, 139.3f),
              row("1003", 10, ReferenceState::Worked, 0, 0),
              row("1004", 10, ReferenceState::NotWorked, 35.7f, 139.4f),
              row("0101", 1, ReferenceState::Worked, 43.0f, 141.3f),
              row("9999", 0, ReferenceState::Confirmed, 35.0f, 135.0f)};
    const SummaryMap map = BuildSummaryMap(s);
    const PrefectureFigures& tokyo = map.figures(13);
    EXPECT_EQ(tokyo.counted, 2);
    EXPECT_EQ(tokyo.worked, 1);
    EXPECT_EQ(tokyo.total, 4);
    EXPECT_EQ(tokyo.state(), MapState::Counted);
    EXPECT_EQ(map.figures(1).state(), MapState::Worked);
    EXPECT_EQ(map.figures(1).total, 1);
    EXPECT_EQ(map.figures(10).total, 0); // Gunma, JIS 10, got nothing of the League's 10
    EXPECT_EQ(map.total(MapState::Counted), 3);
    EXPECT_EQ(map.total(MapState::Worked), 2);
    EXPECT_EQ(map.total(MapState::Missing), 1);
    ASSERT_EQ(map.dots.size(), 4u);
    EXPECT_EQ(map.dots[0].number, QStringLiteral("1001"));
    EXPECT_EQ(map.dots[0].jis, 13);
}

// AJD counts call areas: each prefecture takes its area's state, and the
// map's totals stay the ten areas.
TEST(SummaryMap, AjdPrefecturesTakeTheirCallAreasState)
{
    ProgressSummary s;
    s.award = Award::Ajd;
    const auto area = [](const char* digit, ReferenceState state) {
        SummaryRow r;
        r.number = QString::fromLatin1(digit);
        r.state = state;
        return r;
    };
    s.rows = {area("1", ReferenceState::Confirmed), area("2", ReferenceState::Worked), area("3", ReferenceState::NotWorked),
              area("4", ReferenceState::NotWorked), area("5", ReferenceState::NotWorked), area("6", ReferenceState::NotWorked),
              area("7", ReferenceState::NotWorked), area("8", ReferenceState::Applied), area("9", ReferenceState::NotWorked),
              area("0", ReferenceState::Worked)};
    const SummaryMap map = BuildSummaryMap(s);
    EXPECT_EQ(map.style, MapStyle::PrefectureStates);
    EXPECT_TRUE(map.dots.empty());
    // JIS codes: 13 Tokyo and 19 Yamanashi (1), 23 Aichi (2), 27 Osaka (3),
    // 01 Hokkaido (8), 15 Niigata and 20 Nagano (0), 17 Ishikawa (9).
    const struct {
        int jis;
        MapState state;
    } cases[] = {{13, MapState::Counted}, {19, MapState::Counted}, {23, MapState::Worked}, {27, MapState::Missing},
                 {1, MapState::Counted},  {15, MapState::Worked},  {20, MapState::Worked}, {17, MapState::Missing}};
    for (const auto& c : cases) {
        EXPECT_EQ(map.figures(c.jis).state(), c.state) << c.jis;
        EXPECT_EQ(map.figures(c.jis).total, 1) << c.jis;
    }
    EXPECT_EQ(map.total(MapState::Counted), 2);
    EXPECT_EQ(map.total(MapState::Worked), 2);
    EXPECT_EQ(map.total(MapState::Missing), 6);
}

// The League numbers prefectures in its own order; the outlines go by JIS.
TEST(SummaryMap, LeagueNumbersMeetTheOutlinesByName)
{
    const JapanMap& japan = JapanMap::Shared();
    QSet<int> seen;
    for (int league = 1; league <= 47; ++league) {
        const int jis = JapanMap::jisOfLeague(league);
        ASSERT_GE(jis, 1);
        EXPECT_EQ(japan.prefecture(jis).name, ReferenceList::BuiltIn().prefectureName(league)) << league;
        EXPECT_EQ(JapanMap::leagueOfJis(jis), league);
        EXPECT_FALSE(japan.prefecture(jis).path.isEmpty());
        seen.insert(jis);
    }
    EXPECT_EQ(seen.size(), 47);
    EXPECT_EQ(JapanMap::jisOfLeague(0), 0);
    EXPECT_EQ(JapanMap::jisOfLeague(48), 0);
}

// The far islands are drawn in their insets, with the places on them; the
// rest stays where it is, and every dot falls on the canvas, nearly every one
// on its own prefecture.
TEST(SummaryMap, FarIslandsInTheirInsetsAndDotsOnTheirPrefectures)
{
    const JapanMap& japan = JapanMap::Shared();
    const auto insetHolding = [&](double lon, double lat) {
        const QPointF p = JapanMap::project(lon, lat);
        for (const MapInset& inset : japan.insets())
            if (inset.frame.contains(p))
                return inset.caption;
        return QString();
    };
    EXPECT_EQ(insetHolding(142.19, 27.09), QStringLiteral("小笠原諸島")); // Chichijima
    EXPECT_EQ(insetHolding(153.98, 24.29), QStringLiteral("南鳥島"));
    EXPECT_EQ(insetHolding(124.16, 24.34), QStringLiteral("先島諸島")); // Ishigaki
    EXPECT_EQ(insetHolding(131.25, 25.85), QStringLiteral("大東諸島"));
    EXPECT_EQ(insetHolding(127.68, 26.21), QString()); // Naha stays in the main view
    EXPECT_EQ(insetHolding(139.69, 35.69), QString()); // Tokyo
    EXPECT_EQ(japan.prefectureAt(JapanMap::project(139.69, 35.69)), 13);
    EXPECT_EQ(japan.prefectureAt(JapanMap::project(135.50, 34.69)), 27); // Osaka
    EXPECT_EQ(japan.prefectureAt(JapanMap::project(124.18, 24.39)), 47); // Ishigaki, in its inset
    EXPECT_EQ(japan.prefectureAt(JapanMap::project(137.0, 33.0)), 0);    // the Pacific

    // No island of the main view lies under an inset's frame.
    for (int jis = 1; jis <= 47; ++jis)
        for (const QPolygonF& part : japan.prefecture(jis).path.toSubpathPolygons()) {
            const QRectF r = part.boundingRect();
            for (const MapInset& inset : japan.insets())
                if (!inset.frame.contains(r))
                    EXPECT_FALSE(inset.frame.intersects(r)) << jis << " " << inset.caption.toStdString();
        }

    for (Award award : {Award::Jcc, Award::Jcg}) {
        const SummaryMap map = BuildSummaryMap(sampleSummary(award, false));
        const MapScene scene = LayOutMap(map);
        int onOwn = 0;
        for (const MapScene::Dot& d : scene.dots) {
            EXPECT_TRUE(scene.canvas.contains(d.at)) << d.dot->number.toStdString();
            // Coastal places may sit just off the simplified outline.
            const QPainterPath& own = japan.prefecture(d.dot->jis).path;
            onOwn += own.contains(d.at) || own.intersects(QRectF(d.at - QPointF(0.05, 0.05), QSizeF(0.1, 0.1)));
        }
        EXPECT_GE(onOwn, int(scene.dots.size() * 0.97)) << AwardCaption(award).toStdString();
    }
}

using SummaryMapCommandLine = CommandLineTest;

TEST_F(SummaryMapCommandLine, WritesSvgAndPngBySuffix)
{
    const QString svg = dir.file(QStringLiteral("jcc.svg"));
    const QString png = dir.file(QStringLiteral("waja.PNG"));
    ASSERT_EQ(run({QStringLiteral("--award"), QStringLiteral("jcc"), QStringLiteral("--summary-map"), svg, kSample}),
              ExitOk)
        << err.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("jcc.svg"))) << out.toStdString();
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const SvgContents contents = readSvg(file.readAll());
    EXPECT_EQ(contents.ids.size(), 47);
    EXPECT_EQ(contents.dots.size(), 815);

    ASSERT_EQ(run({QStringLiteral("--award"), QStringLiteral("waja"), QStringLiteral("--unconfirmed"),
                   QStringLiteral("--summary-map"), png, kSample}),
              ExitOk)
        << err.toStdString();
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), 2000);
    EXPECT_GT(image.height(), 2000); // Japan runs from north-east to south-west: taller than wide
    // Some prefecture is filled in the counted blue.
    bool blue = false;
    for (int y = 0; y < image.height() && !blue; y += 4)
        for (int x = 0; x < image.width() && !blue; x += 4)
            blue = image.pixel(x, y) == MapPalette::fill(MapState::Counted).rgb();
    EXPECT_TRUE(blue);
}

TEST_F(SummaryMapCommandLine, RefusesOtherNamesAndSaysWhyItCannotWrite)
{
    EXPECT_EQ(run({QStringLiteral("--summary-map"), dir.file(QStringLiteral("map.jpg")), kSample}), ExitUsage);
    EXPECT_TRUE(err.contains(QStringLiteral(".svg"))) << err.toStdString();
    EXPECT_EQ(run({QStringLiteral("--summary-map"), QStringLiteral("map.svg")}), ExitUsage); // no log

    const QString blocked = dir.file(QStringLiteral("no-such-folder/map.svg"));
    EXPECT_EQ(run({QStringLiteral("--award"), QStringLiteral("jcg"), QStringLiteral("--summary-map"), blocked, kSample}),
              ExitFailed);
    EXPECT_TRUE(err.contains(QStringLiteral("no-such-folder"))) << err.toStdString();
    EXPECT_FALSE(QFile::exists(blocked));
}
