// The sheet as the print run uses it: drawn at the head of every printed page
// when ruled lines are chosen, and the run's texts fall into its cells and fields.

#include "ui/MainWindow.h"
#include "support/MainWindowControls.h"
#include "platform/RecordingPrinter.h"
#include "sheet/SheetLayout.h"
#include "support/FakePlatform.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using Mark = RecordingPrinter::Mark;

// Font of the texts the print run writes itself; the tests tell them apart from the sheet's own
// texts by this font alone.
const QString kMincho = QStringLiteral("ＭＳ 明朝");

class SheetInRun : public testing::Test {
protected:
    // Writes a work file of contacts and an environment file whose #91 and #92 lines carry the
    // given vertical and horizontal corrections, then opens the main window on that folder.
    void load(int contacts, const QString& v = QStringLiteral("0"), const QString& h = QStringLiteral("0"))
    {
        QStringList work;
        for (int i = 1; i <= contacts; ++i) {
            WorkContact c;
            // Long values of their kind, so that a tight cell shows.
            c.callsign = i % 2 ? QStringLiteral("JH1XYZ/1") : QStringLiteral("7M4WWW");
            // Every third contact gets the second JCC value, so both kinds appear in every column
            // of entries.
            c.jcc = i % 3 ? QStringLiteral("100110") : QStringLiteral("01005A");
            c.band = QStringLiteral("1200");
            c.mode = QStringLiteral("RTTY");
            c.date = QStringLiteral("20221211");
            c.qth = QStringLiteral("Tokyo");
            c.remark1 = QStringLiteral("TNX");
            work << workLine(c);
        }
        const QString env = folder.writeLines(QStringLiteral("ZAROZUV.ENV"),
                                              {QStringLiteral("#90,JA1XYZ"), QStringLiteral("#91,") + v, QStringLiteral("#92,") + h});
        folder.writeLines(QStringLiteral("data/Work.Txt"), work);
        folder.addMenuProgram();
        // The "@" argument points the window at the environment file just written.
        form = std::make_unique<MainWindow>(folder.path(), QStringList{QStringLiteral("@") + env});
        // An ASSERT inside a void helper returns only from load; the calling test carries on
        // afterwards.
        ASSERT_TRUE(form->load());
    }

    // lastPage 0: as many pages as the contacts fill.
    void run(int format, bool narrow, int lastPage = 0)
    {
        // Sets the format both on its button and through formatChosen, then ticks one field per
        // format so that each sheet gets run texts of its own.
        ui(*form).formatButtons[format]->setChecked(true);
        form->formatChosen(format);
        ui(*form).narrowRowsAction->setChecked(narrow);
        if (format == Format40)
            ui(*form).Qth->setChecked(true);
        if (format == Format80)
            ui(*form).Rmk1->setChecked(true);
        if (format == FormatListB)
            ui(*form).Jcc->setChecked(true);
        ui(*form).startPageEdit->setText(QStringLiteral("1"));
        if (lastPage > 0)
            ui(*form).endPageEdit->setText(QString::number(lastPage));
        form->startPrint();
        // The streamed message is built only on failure, when there is a first message to show.
        ASSERT_TRUE(fake.messages.empty()) << fake.messages[0].text.toStdString();
    }

    // Draws the sheet on its own with the corrections and row pitch the window has read, to
    // compare with the head of each printed document.
    std::vector<Mark> sheetAsDrawnAlone(int format) const
    {
        RecordingPrinter r;
        SheetOptions o;
        o.format = format;
        o.verticalCorrection = form->model().verticalCorrection();
        o.horizontalCorrection = form->model().horizontalCorrection();
        o.rowPitch = form->rowPitch();
        DrawSheetPage(r, o);
        return r.marks;
    }

    FakePlatform fake;
    TempFolder folder;
    std::unique_ptr<MainWindow> form;
};

// Exact equality is enough here because both sides come from the same drawing code with the same
// inputs.
bool sameMark(const Mark& a, const Mark& b)
{
    return a.kind == b.kind && a.x == b.x && a.y == b.y && a.text == b.text && a.font == b.font && a.size == b.size
        && a.dx == b.dx && a.dy == b.dy && a.weight == b.weight;
}

} // namespace

TEST_F(SheetInRun, EveryPrintedPageBeginsWithTheSheetWhenRuledLinesAreChosen)
{
    // 100 contacts at 40 per page fill three documents: 40, 40 and 20.
    load(100, QStringLiteral("1.5"), QStringLiteral("-0.5"));
    fake.recorder.reset();
    run(Format40, true);
    ASSERT_EQ(fake.recorder.documentsBegun, 3);
    const std::vector<Mark> sheet = sheetAsDrawnAlone(Format40);
    for (int doc = 1; doc <= 3; ++doc) {
        SCOPED_TRACE(doc);
        const std::vector<Mark> marks = fake.recorder.marksOfDocument(doc);
        ASSERT_GT(marks.size(), sheet.size());
        // The sheet must be the opening run of marks, and no mark after it may be a rule.
        EXPECT_TRUE(std::equal(sheet.begin(), sheet.end(), marks.begin(), sameMark));
        EXPECT_TRUE(std::none_of(marks.begin() + sheet.size(), marks.end(),
                                 [](const Mark& m) { return m.kind == Mark::Rule; }));
    }

    fake.recorder.reset();
    // With ruled lines off, no rule is drawn at all, and every text left must be in the run's
    // font.
    ui(*form).rulesCheck->setChecked(false);
    run(Format40, true);
    EXPECT_EQ(fake.recorder.documentsBegun, 3);
    EXPECT_TRUE(fake.recorder.rules().empty());
    for (const Mark& m : fake.recorder.texts())
        EXPECT_EQ(m.font, kMincho) << "only the run's own texts: " << m.text.toStdString();
}

TEST_F(SheetInRun, TextsOfTheRunLieInsideTheCellsAndFieldsOfTheSheet)
{
    struct Case {
        int format;
        bool narrow;
        const char* v;
        const char* h;
    } cases[] = {
        {Format40, false, "0", "0"},     {Format40, true, "1.5", "-0.5"}, {Format80, false, "-2", "1"},
        {Format80, true, "0", "0"},      {FormatListB, false, "0", "0"},  {FormatListB, true, "3", "2.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format << (c.narrow ? " narrow" : "") << " V " << c.v << " H " << c.h);
        // 160 contacts fill at least one page of every format; the run is limited to page 1 in any
        // case.
        load(160, QString::fromLatin1(c.v), QString::fromLatin1(c.h));
        fake.recorder.reset();
        fake.messages.clear();
        run(c.format, c.narrow, 1);
        ASSERT_EQ(fake.recorder.documentsBegun, 1);

        const double v = form->model().verticalCorrection();
        const double h = form->model().horizontalCorrection();
        std::vector<double> columns{h + 18, h + 192}; // the table's sides
        std::vector<double> rows;
        std::vector<Mark> fields; // header lines the run writes on
        // Vertical rules bound the columns; horizontal rules starting at h + 17 are row rules,
        // which leaves out the frame rules starting at h + 18; rules above the frame top are the
        // header fields, and the certification rules fall into no group.
        for (const Mark& m : fake.recorder.rules()) {
            if (m.dy > 0)
                columns.push_back(m.x);
            else if (m.y >= v + 44 - 1e-9 && m.x == h + 17)
                rows.push_back(m.y);
            else if (m.y < v + 34)
                fields.push_back(m);
        }
        // The top of the body is added by hand, so it and the 40 row rules make 41 bounds.
        rows.push_back(v + 44);
        std::sort(columns.begin(), columns.end());
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        ASSERT_EQ(rows.size(), 41u);
        const double tableBottom = rows.back();

        int rowTexts = 0;
        int fieldTexts = 0;
        for (const Mark& m : fake.recorder.texts()) {
            if (m.font != kMincho)
                continue;
            // TextWidth and TextHeight measure with the recorder's current font, so it is set to
            // each text's own font and size first.
            fake.recorder.FontName = m.font;
            fake.recorder.FontSize = m.size;
            const double right = m.x + fake.recorder.TextWidth(m.text);
            const double bottom = m.y + fake.recorder.TextHeight();
            const std::string what = m.text.toStdString();
            // A body text's cell is bounded by the first column rule to the right of its start and
            // by the first row rule below it.
            if (m.y > v + 44 && m.y < tableBottom) {
                ++rowTexts;
                const auto col = std::upper_bound(columns.begin(), columns.end(), m.x);
                ASSERT_NE(col, columns.begin()) << what;
                ASSERT_NE(col, columns.end()) << what;
                EXPECT_LE(right, *col) << what << " runs over the column rule";
                const auto row = std::upper_bound(rows.begin(), rows.end(), m.y);
                ASSERT_NE(row, rows.end()) << what;
                EXPECT_LE(bottom, *row) << what << " at y " << m.y << " reaches the rule under its row";
            } else if (m.y < v + 34.5) {
                ++fieldTexts;
                const auto field = std::find_if(fields.begin(), fields.end(), [&](const Mark& f) {
                    // A field text must lie within its line's horizontal span and end on the line
                    // or less than 3 mm above it.
                    return m.x >= f.x && right <= f.x + f.dx && bottom <= f.y && f.y - bottom < 3;
                });
                EXPECT_NE(field, fields.end()) << what << " at (" << m.x << ", " << m.y << ") stands on no field line";
            }
        }
        // Each entry writes at least two texts, e.g. 80 entries give at least 160 row texts on the
        // 80-station page.
        const int perPage = c.format == Format40 ? 40 : c.format == Format80 ? 80 : 160;
        EXPECT_GE(rowTexts, perPage * 2);
        // Forty has no band and mode fields, so it has two fewer header texts.
        EXPECT_EQ(fieldTexts, c.format == Format40 ? 3 : 5);
    }
}
