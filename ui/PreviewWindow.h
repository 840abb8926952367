#pragma once
// The print preview: the pages a print run would print now, drawn from the
// same marks the printer gets, one page at a time as the user looks at it.
// Or, for the electronic log, the text as it would be written.

#include "platform/PageMarks.h"

#include <QDialog>
#include <QImage>
#include <functional>
#include <map>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QToolButton;

class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    // The marks of one page of the run (page numbers as printed on the sheet).
    using Renderer = std::function<PageMarks(int page)>;

    // Pages first..last of a run of pageCount pages.
    PreviewWindow(Renderer render, int first, int last, int pageCount, QWidget* parent = nullptr);
    // The electronic log's text; printCaption names the button that writes it.
    PreviewWindow(const QString& logText, const QString& printCaption, QWidget* parent = nullptr);

    // Shows a page; marks already drawn for it may be handed in.
    void setPage(int page, PageMarks marks = {});
    int page() const { return m_page; }
    void firstPage() { setPage(m_first); }
    void previousPage() { setPage(m_page - 1); }
    void nextPage() { setPage(m_page + 1); }
    void lastPage() { setPage(m_last); }

    void fitPage();
    void fitWidth();
    void zoomIn();
    void zoomOut();
    double zoom() const { return m_zoom; }   // 1.0: the paper's own size on the screen

    // The user pressed 印刷: the caller prints as 印刷開始 does.
    bool printRequested() const { return m_print; }
    // The page as it is shown, and the marks it was drawn from.
    const QImage& pageImage() const { return m_image; }
    const PageMarks& pageMarks() { return marksOf(m_page); }
    // Pages drawn so far (each drawn once while it stays in the cache).
    int pagesRendered() const { return m_rendered; }

    // ---- controls ----
    QToolButton* firstButton = nullptr;
    QToolButton* previousButton = nullptr;
    QToolButton* nextButton = nullptr;
    QToolButton* lastButton = nullptr;
    QSpinBox* pageBox = nullptr;
    QLabel* pageLabel = nullptr;       // "N / M ページ"
    QToolButton* fitPageButton = nullptr;
    QToolButton* fitWidthButton = nullptr;
    QToolButton* zoomInButton = nullptr;
    QToolButton* zoomOutButton = nullptr;
    QLabel* zoomLabel = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* closeButton = nullptr;
    QScrollArea* scroll = nullptr;
    QLabel* sheet = nullptr;
    QPlainTextEdit* logText = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Fit { None, Page, Width };
    void buildPages();
    void setZoom(double zoom, Fit fit);
    void applyFit();
    void draw();
    const PageMarks& marksOf(int page);

    Renderer m_render;
    int m_first = 1;
    int m_last = 1;
    int m_pageCount = 1;
    int m_page = 0;
    double m_zoom = 1.0;
    Fit m_fit = Fit::Page;
    bool m_print = false;
    int m_rendered = 0;
    std::map<int, PageMarks> m_cache;
    QImage m_image;
};
