// The map beside the summary's table: hover, a click that filters the table
// (and back), zoom, and 画像として保存....

#include "award/ProgressSummary.h"
#include "logread/LogReader.h"
#include "map/JapanMap.h"
#include "support/FakePlatform.h"
#include "support/TempFolder.h"
#include "ui/SummaryMapView.h"
#include "ui/SummaryWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

ProgressSummary sampleSummary(Award award)
{
    const LogReadResult read = ReadLogFile(QStringLiteral(AWARD_SOURCE_DIR "/tools/demo/sample.adi"));
    EXPECT_TRUE(read.opened);
    return SummarizeProgress(read.contacts, award, QString(), false, ReferenceList::BuiltIn());
}

int rowsOf(const ProgressSummary& s, const QString& prefecture, bool countedOrWorkedOnly = false)
{
    int n = 0;
    for (const SummaryRow& r : s.rows)
        n += r.prefecture == prefecture && (!countedOrWorkedOnly || r.state != ReferenceState::NotWorked);
    return n;
}

void hover(SummaryMapView* view, const QPoint& at)
{
    QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
}

} // namespace

TEST(SummaryWindowMap, HoverTellsAndAClickFiltersTheTable)
{
    FakePlatform fake;
    SummaryWindow w;
    w.setSummary(sampleSummary(Award::Jcc));
    w.show();
    const ProgressSummary& s = w.summary();
    QAbstractItemModel* shown = w.table->model();
    ASSERT_EQ(shown->rowCount(), s.total());
    SummaryMapView* map = w.mapView;

    const QPoint tokyo = map->pointOf(13);
    ASSERT_EQ(map->prefectureAt(tokyo), 13);
    hover(map, tokyo);
    const PrefectureFigures& f = map->map().figures(13);
    EXPECT_EQ(map->hoverText(), QStringLiteral("東京都  確認済 %1 / 交信済 %2 / 全 %3").arg(f.counted).arg(f.worked).arg(f.total));
    EXPECT_EQ(f.total, rowsOf(s, QStringLiteral("東京都")));

    QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, tokyo);
    ASSERT_EQ(shown->rowCount(), rowsOf(s, QStringLiteral("東京都")));
    for (int row = 0; row < shown->rowCount(); ++row)
        EXPECT_EQ(shown->index(row, SummaryTableModel::Prefecture).data().toString(), QStringLiteral("東京都"));
    EXPECT_TRUE(w.prefectureLabel->isVisible());
    EXPECT_TRUE(w.prefectureLabel->text().contains(QStringLiteral("東京都")));
    EXPECT_EQ(map->selected(), 13);

    // The state filters still apply within the prefecture.
    w.stateBoxes[size_t(ReferenceState::NotWorked)]->setChecked(false);
    EXPECT_EQ(shown->rowCount(), rowsOf(s, QStringLiteral("東京都"), true));
    EXPECT_EQ(w.shownLabel->text(),
              QStringLiteral("%1 / %2 件を表示").arg(rowsOf(s, QStringLiteral("東京都"), true)).arg(s.total()));
    w.stateBoxes[size_t(ReferenceState::NotWorked)]->setChecked(true);

    // Another prefecture takes its place; the same again, or the sea, shows all.
    const QPoint osaka = map->pointOf(27);
    QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, osaka);
    EXPECT_EQ(shown->rowCount(), rowsOf(s, QStringLiteral("大阪府")));
    QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, osaka);
    EXPECT_EQ(shown->rowCount(), s.total());
    EXPECT_FALSE(w.prefectureLabel->isVisible());
    QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, tokyo);
    EXPECT_EQ(shown->rowCount(), rowsOf(s, QStringLiteral("東京都")));
    QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, QPoint(2, map->height() - 2)); // the sea
    EXPECT_EQ(shown->rowCount(), s.total());
    EXPECT_EQ(map->selected(), 0);

    // A new summary starts with every prefecture.
    QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, tokyo);
    w.setSummary(sampleSummary(Award::Waja));
    EXPECT_EQ(shown->rowCount(), 47);
}

TEST(SummaryWindowMap, ZoomsAndSavesTheImage)
{
    FakePlatform fake;
    TempFolder folder;
    SummaryWindow w;
    w.setSummary(sampleSummary(Award::Waja));
    w.show();
    SummaryMapView* map = w.mapView;
    EXPECT_DOUBLE_EQ(map->zoom(), 1.0);

    const QPoint tokyo = map->pointOf(13);
    QWheelEvent wheel(tokyo, map->mapToGlobal(tokyo), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(map, &wheel);
    EXPECT_GT(map->zoom(), 1.5);
    EXPECT_EQ(map->prefectureAt(tokyo), 13); // the place under the pointer stays
    QTest::keyClick(map, Qt::Key_Minus, Qt::ControlModifier);
    const double less = map->zoom();
    EXPECT_LT(less, 1.6);
    QTest::keyClick(map, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_GT(map->zoom(), less);
    QTest::keyClick(map, Qt::Key_0, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(map->zoom(), 1.0);
    QTest::keyClick(map, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(map->zoom(), 1.0); // never smaller than the whole map

    const QString svg = folder.file(QStringLiteral("waja.svg"));
    fake.answers << svg;
    w.imageButton->click();
    EXPECT_EQ(fake.questions, QStringList{QStringLiteral("画像として保存")});
    EXPECT_EQ(fake.suggestions, QStringList{QStringLiteral("WAJA地図.png")});
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("id=\"pref-13\""));

    fake.answers << folder.file(QStringLiteral("waja"));
    EXPECT_TRUE(w.saveImage());
    EXPECT_EQ(QImage(folder.file(QStringLiteral("waja.png"))).width(), 2000);

    fake.answers << folder.file(QStringLiteral("missing/waja.png"));
    EXPECT_FALSE(w.saveImage());
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_TRUE(fake.messages[0].text.contains(QStringLiteral("missing")));
}
