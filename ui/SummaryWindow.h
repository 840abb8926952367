#pragma once
// The progress summary ("集計") as a window: every reference of the list with
// its state, filters for the states, sorting by column, the totals and the
// class, and an export to CSV.

#include "award/ProgressSummary.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QSortFilterProxyModel>
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;

class SummaryTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Number, Name, Prefecture, State, Callsign, Date, Deleted, ColumnCount };
    static constexpr int StateRole = Qt::UserRole; // the ReferenceState as an int
    static constexpr int SortRole = Qt::UserRole + 1;

    explicit SummaryTableModel(QObject* parent = nullptr);
    void setSummary(const ProgressSummary* summary);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const ProgressSummary* m_summary = nullptr;
};

// Lets the rows of the states switched on through.
class SummaryFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit SummaryFilter(QObject* parent = nullptr);
    void setStateShown(ReferenceState state, bool shown);
    bool stateShown(ReferenceState state) const { return m_shown[size_t(state)]; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    std::array<bool, kReferenceStateCount> m_shown;
};

class SummaryWindow : public QDialog {
    Q_OBJECT
public:
    explicit SummaryWindow(QWidget* parent = nullptr);

    void setSummary(ProgressSummary summary);
    const ProgressSummary& summary() const { return m_summary; }

    // Asks for a file through the platform and writes the whole table (not
    // only the rows shown); says why when it cannot. False when nothing was written.
    bool exportCsv();

    // ---- controls ----
    QTableView* table = nullptr;
    std::array<QCheckBox*, kReferenceStateCount> stateBoxes{};
    QLabel* listLabel = nullptr;
    QLabel* totalsLabel = nullptr;
    QLabel* classLabel = nullptr;
    QLabel* shownLabel = nullptr;
    QPushButton* csvButton = nullptr;
    QPushButton* closeButton = nullptr;
    SummaryTableModel* model = nullptr;
    SummaryFilter* filter = nullptr;

private:
    void updateShown();

    ProgressSummary m_summary;
};
