/*
 * Shows a print run's pages at screen scale, one at a time, or shows a log's text read-only. The
 * page constructor stores the page range and calls buildPages. setPage clamps the page, updates
 * the controls and calls draw, which paints the page's marks into m_image at a dpi taken from the
 * zoom. marksOf caches the marks per page so m_render runs once per page while that page stays
 * cached. fitPage and fitWidth set a fit mode; applyFit turns the viewport size into a zoom, and
 * showEvent and resizeEvent apply it again until zoomIn or zoomOut sets Fit::None.
 */
#include "ui/PreviewWindow.h"

#include "ui/PreviewTexts.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace T = PreviewTexts;

namespace {
// An A4 sheet in millimetres; draw and applyFit convert it to pixels.
constexpr double kPaperWidthMm = 210;
constexpr double kPaperHeightMm = 297;
constexpr double kScreenDpi = 96;          // 100 %: the paper's own size on a common screen
constexpr double kMinZoom = 0.25;
constexpr double kMaxZoom = 4.0;
constexpr size_t kPagesKept = 16;          // pages drawn stay for going back and forth
constexpr int kMargin = 12;                // grey around the paper, pixels

// The parent takes ownership of the button, so the caller keeps only a raw pointer.
QToolButton* toolButton(const QString& text, const QString& tip, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setToolTip(tip);
    b->setAutoRaise(false);
    return b;
}
} // namespace

// Normalises the range: last is at least first, and the page count is at least last. For first 3,
// last 1, count 0 this gives 3..3 of 3. m_pageCount can read m_last here because the header
// declares m_last before it.
PreviewWindow::PreviewWindow(Renderer render, int first, int last, int pageCount, QWidget* parent)
    : QDialog(parent)
    , m_render(std::move(render))
    , m_first(first)
    , m_last(std::max(first, last))
    , m_pageCount(std::max(pageCount, m_last))
{
    buildPages();
}

// The text mode never calls buildPages, so sheet, scroll and zoomLabel stay null and setPage, draw
// and applyFit return at once.
PreviewWindow::PreviewWindow(const QString& text, const QString& printCaption, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(T::Title);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    logText = new QPlainTextEdit(this);
    logText->setReadOnly(true);
    logText->setLineWrapMode(QPlainTextEdit::NoWrap);
    logText->setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 10));
    // Tabs as a spreadsheet would line them up.
    logText->setTabStopDistance(QFontMetricsF(logText->font()).horizontalAdvance(QLatin1Char(' ')) * 10);
    logText->setPlainText(text);
    layout->addWidget(logText);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    printButton = new QPushButton(printCaption, this);
    closeButton = new QPushButton(T::Close, this);
    buttons->addWidget(printButton);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);
    // m_print is set before accept() so the caller can read printRequested() after exec() returns.
    connect(printButton, &QPushButton::clicked, this, [this] {
        m_print = true;
        accept();
    });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    resize(820, 600);
}

void PreviewWindow::buildPages()
{
    setWindowTitle(T::Title);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    firstButton = toolButton(QStringLiteral("|◀"), T::FirstPage, this);
    previousButton = toolButton(QStringLiteral("◀"), T::PreviousPage, this);
    pageBox = new QSpinBox(this);
    pageBox->setRange(m_first, m_last);
    pageBox->setToolTip(T::PageNumber);
    pageLabel = new QLabel(this);
    nextButton = toolButton(QStringLiteral("▶"), T::NextPage, this);
    lastButton = toolButton(QStringLiteral("▶|"), T::LastPage, this);
    fitPageButton = toolButton(T::FitPage, T::FitPageTip, this);
    fitWidthButton = toolButton(T::FitWidth, T::FitWidthTip, this);
    zoomOutButton = toolButton(QStringLiteral("－"), T::ZoomOut, this);
    zoomInButton = toolButton(QStringLiteral("＋"), T::ZoomIn, this);
    zoomLabel = new QLabel(this);
    // The width is reserved for the longest expected text so the toolbar does not shift as the
    // zoom label changes.
    zoomLabel->setMinimumWidth(zoomLabel->fontMetrics().horizontalAdvance(QStringLiteral("000 %")));
    printButton = new QPushButton(T::Print, this);
    closeButton = new QPushButton(T::Close, this);
    for (QWidget* w : std::initializer_list<QWidget*>{firstButton, previousButton, pageBox, pageLabel, nextButton, lastButton})
        bar->addWidget(w);
    bar->addSpacing(24);
    for (QWidget* w : std::initializer_list<QWidget*>{fitPageButton, fitWidthButton, zoomOutButton, zoomLabel, zoomInButton})
        bar->addWidget(w);
    bar->addStretch();
    bar->addWidget(printButton);
    bar->addWidget(closeButton);
    layout->addLayout(bar);

    scroll = new QScrollArea(this);
    scroll->setAlignment(Qt::AlignCenter);
    scroll->setBackgroundRole(QPalette::Dark);
    // The label has no parent here; setWidget hands it to the scroll area.
    sheet = new QLabel;
    sheet->setAlignment(Qt::AlignCenter);
    // The margins give the grey border around the paper that applyFit subtracts.
    sheet->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    scroll->setWidget(sheet);
    layout->addWidget(scroll, 1);

    connect(firstButton, &QToolButton::clicked, this, [this] { firstPage(); });
    connect(previousButton, &QToolButton::clicked, this, [this] { previousPage(); });
    connect(nextButton, &QToolButton::clicked, this, [this] { nextPage(); });
    connect(lastButton, &QToolButton::clicked, this, [this] { lastPage(); });
    // setPage sets the box under a QSignalBlocker, so this lambda runs only on user edits. The
    // check also skips a redraw when the value is already shown.
    connect(pageBox, &QSpinBox::valueChanged, this, [this](int p) {
        if (p != m_page)
            setPage(p);
    });
    connect(fitPageButton, &QToolButton::clicked, this, [this] { fitPage(); });
    connect(fitWidthButton, &QToolButton::clicked, this, [this] { fitWidth(); });
    connect(zoomInButton, &QToolButton::clicked, this, [this] { zoomIn(); });
    connect(zoomOutButton, &QToolButton::clicked, this, [this] { zoomOut(); });
    connect(printButton, &QPushButton::clicked, this, [this] {
        m_print = true;
        accept();
    });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // Enter closes the dialog rather than starting a print.
    closeButton->setDefault(true);

    // The keys of other viewers: pages with Page Up/Down, zoom with Ctrl +/-.
    const std::pair<QKeySequence, void (PreviewWindow::*)()> keys[] = {
        {QKeySequence(Qt::Key_PageDown), &PreviewWindow::nextPage},
        {QKeySequence(Qt::Key_PageUp), &PreviewWindow::previousPage},
        {QKeySequence(Qt::CTRL | Qt::Key_Home), &PreviewWindow::firstPage},
        {QKeySequence(Qt::CTRL | Qt::Key_End), &PreviewWindow::lastPage},
        {QKeySequence::ZoomIn, &PreviewWindow::zoomIn},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), &PreviewWindow::zoomIn},
        {QKeySequence::ZoomOut, &PreviewWindow::zoomOut},
        {QKeySequence(Qt::CTRL | Qt::Key_0), &PreviewWindow::fitPage},
    };
    for (const auto& [key, slot] : keys) {
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, slot);
    }
    resize(860, 960);
}

// Returns the cached marks, or renders and caches them. When 16 pages are cached it drops
// whichever of the lowest and highest cached page numbers is farther from the requested page. With
// pages 1..16 cached and 17 requested, |16-17| = 1 and |1-17| = 16, so page 1 goes; on a tie the
// lowest goes. The reference stays valid until a later call evicts that page.
const PageMarks& PreviewWindow::marksOf(int page)
{
    auto it = m_cache.find(page);
    if (it != m_cache.end())
        return it->second;
    if (m_cache.size() >= kPagesKept) {
        // Drop the page farthest from this one.
        auto far = m_cache.begin();
        if (std::abs(std::prev(m_cache.end())->first - page) > std::abs(far->first - page))
            far = std::prev(m_cache.end());
        m_cache.erase(far);
    }
    ++m_rendered;
    // Without a renderer an empty PageMarks is cached, and it is still counted in m_rendered.
    return m_cache.emplace(page, m_render ? m_render(page) : PageMarks()).first->second;
}

void PreviewWindow::setPage(int page, PageMarks marks)
{
    if (!sheet)
        return;
    // Clamping makes previousPage on the first page and nextPage on the last page redraw the same
    // page.
    page = std::clamp(page, m_first, m_last);
    // Handed-in marks are used only when they are non-empty and the page is not cached yet; they
    // count as a rendering.
    if (!marks.empty() && !m_cache.count(page)) {
        ++m_rendered;
        m_cache.emplace(page, std::move(marks));
    }
    m_page = page;
    // Stops pageBox's valueChanged from calling setPage again.
    const QSignalBlocker block(pageBox);
    pageBox->setValue(page);
    pageLabel->setText(T::PageOf.arg(page).arg(m_pageCount));
    firstButton->setEnabled(page > m_first);
    previousButton->setEnabled(page > m_first);
    nextButton->setEnabled(page < m_last);
    lastButton->setEnabled(page < m_last);
    draw();
}

void PreviewWindow::setZoom(double zoom, Fit fit)
{
    // The zoom stays within 0.25..4. The label rounds the factor, so 0.779 shows as "78 %".
    m_zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    m_fit = fit;
    if (zoomLabel)
        zoomLabel->setText(QStringLiteral("%1 %").arg(std::lround(m_zoom * 100)));
    draw();
}

void PreviewWindow::applyFit()
{
    if (!scroll || m_fit == Fit::None)
        return;
    // The margins on both sides, plus 2 pixels, come off the viewport.
    const QSize view = scroll->viewport()->size() - QSize(2 * kMargin + 2, 2 * kMargin + 2);
    const double mmToPx = kScreenDpi / 25.4;
    // Scale at 96 dpi is about 3.78 px/mm. For a viewport of 800x900, view is 774x874; byWidth is
    // 774/793.7 ≈ 0.975, byHeight is 874/1122.5 ≈ 0.779, and Fit::Page takes the smaller, 0.779.
    const double byWidth = view.width() / (kPaperWidthMm * mmToPx);
    const double byHeight = view.height() / (kPaperHeightMm * mmToPx);
    // Fitting the width leaves room for the vertical scroll bar.
    const double widthOnly = (view.width() - scroll->verticalScrollBar()->sizeHint().width()) / (kPaperWidthMm * mmToPx);
    // The fit mode is passed on, so later resizes fit again.
    setZoom(m_fit == Fit::Page ? std::min(byWidth, byHeight) : widthOnly, m_fit);
}

void PreviewWindow::fitPage()
{
    m_fit = Fit::Page;
    applyFit();
}

void PreviewWindow::fitWidth()
{
    m_fit = Fit::Width;
    applyFit();
}

void PreviewWindow::zoomIn()
{
    // Steps onto the 25 % grid: from 0.779, 77.9/25 + 1 = 4.116 rounds to 4, giving 1.0. Fit::None
    // stops resize from undoing the choice.
    setZoom(std::round(m_zoom * 100 / 25 + 1) * 25 / 100, Fit::None);
}

void PreviewWindow::zoomOut()
{
    // From 0.779, 3.116 - 1 = 2.116 rounds to 2, giving 0.5.
    setZoom(std::round(m_zoom * 100 / 25 - 1) * 25 / 100, Fit::None);
}

void PreviewWindow::draw()
{
    // Nothing is drawn before the first setPage, which happens on show.
    if (!sheet || m_page == 0)
        return;
    const double dpi = kScreenDpi * m_zoom;
    // At zoom 1 this gives 794 x 1123 pixels (793.7 and 1122.5 rounded).
    const QSize size(int(std::lround(kPaperWidthMm / 25.4 * dpi)), int(std::lround(kPaperHeightMm / 25.4 * dpi)));
    m_image = QImage(size, QImage::Format_RGB32);
    // 96 dpi is about 3780 dots per metre. QImage reports its logical dpi from these values.
    const int dotsPerMeter = int(std::lround(dpi / 0.0254));
    m_image.setDotsPerMeterX(dotsPerMeter);
    m_image.setDotsPerMeterY(dotsPerMeter);
    m_image.fill(Qt::white);
    {
        QPainter painter(&m_image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        PaintMarks(painter, m_image, marksOf(m_page), 1.0);
    }
    sheet->setPixmap(QPixmap::fromImage(m_image));
    // Resizes the label to the new pixmap so the scroll area's ranges follow it.
    sheet->adjustSize();
}

void PreviewWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // On the first show, before which m_page is 0, show the first page of the range. The fit runs
    // after it because the viewport now has its real size.
    if (m_page == 0)
        setPage(m_first);
    applyFit();
}

void PreviewWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    applyFit();
}
