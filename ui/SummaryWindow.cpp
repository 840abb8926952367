/*
 * Shows a ProgressSummary as a sortable, filterable table beside its map. SummaryTableModel reads
 * the rows through a pointer to the summary that SummaryWindow owns. SummaryFilter sits between
 * that model and the table, hiding rows by state and by picked prefecture and sorting by SortRole.
 * The state check boxes and clicks on the map change the filter, and each change ends in
 * updateShown, which counts the rows left. The CSV export writes the whole summary, and saving an
 * image writes the map view's map.
 */
#include "ui/SummaryWindow.h"
#include "award/AwardTexts.h"

#include "map/JapanMap.h"
#include "map/MapFile.h"
#include "platform/Platform.h"
#include "ui/SummaryMapView.h"
#include "ui/SummaryTexts.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QSplitter>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Sets the left-to-right order of the check boxes; stateBoxes is indexed by each state's value,
// not by this order.
constexpr std::array<ReferenceState, kReferenceStateCount> kStates{ReferenceState::Confirmed, ReferenceState::Applied,
                                                                   ReferenceState::Worked, ReferenceState::NotWorked};

} // namespace

SummaryTableModel::SummaryTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void SummaryTableModel::setSummary(const ProgressSummary* summary)
{
    // Resetting tells the attached proxy and view to drop every row read from the old summary.
    beginResetModel();
    m_summary = summary;
    endResetModel();
}

int SummaryTableModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: with no summary, or with any valid parent, there are no rows.
    return parent.isValid() || !m_summary ? 0 : m_summary->total();
}

int SummaryTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SummaryTableModel::data(const QModelIndex& index, int role) const
{
    if (!m_summary || !index.isValid() || index.row() >= m_summary->total())
        return {};
    const SummaryRow& r = m_summary->rows[size_t(index.row())];
    // StateRole and PrefectureRole answer for any column; SummaryFilter reads them from column 0.
    if (role == StateRole)
        return int(r.state);
    if (role == PrefectureRole)
        return r.prefectureCode;
    if (role == SortRole) {
        switch (index.column()) {
        case State:
            return int(r.state);
        case Prefecture: // by number, not by the reading of the kanji
        case Number:
            return r.number;
        case Deleted:
            return r.deletedDate;
        // Name, Callsign and Date fall through and sort by their display text, which the check
        // below lets through for SortRole.
        default:
            break;
        }
    }
    if (role != Qt::DisplayRole && role != SortRole)
        return {};
    switch (index.column()) {
    case Number:
        return r.number;
    case Name:
        return r.name;
    case Prefecture:
        return r.prefecture;
    case State:
        // With an applied date, the state reads as its caption, a space, and the date in ISO form.
        if (r.appliedDate.isValid())
            return QStringLiteral("%1 %2").arg(ReferenceStateCaption(r.state), r.appliedDate.toString(Qt::ISODate));
        return ReferenceStateCaption(r.state);
    case Callsign:
        return r.callsign;
    case Date:
        return r.date;
    case Deleted:
        return r.deletedDate ? IsoDate(r.deletedDate) : QString();
    default:
        return {};
    }
}

QVariant SummaryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers, and roles other than display, are left to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Number:
        return SummaryTexts::Number();
    case Name:
        return SummaryTexts::Name();
    case Prefecture:
        return SummaryTexts::Prefecture();
    case State:
        return SummaryTexts::State();
    case Callsign:
        return SummaryTexts::Callsign();
    case Date:
        return SummaryTexts::Date();
    case Deleted:
        return SummaryTexts::Deleted();
    default:
        return {};
    }
}

SummaryFilter::SummaryFilter(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    m_shown.fill(true);
    // Every state starts shown, matching the check boxes the window creates checked, and sorting
    // uses SortRole so State, Number, Prefecture and Deleted order by their raw values.
    setSortRole(SummaryTableModel::SortRole);
}

void SummaryFilter::setStateShown(ReferenceState state, bool shown)
{
    // An unchanged flag returns early, so the rows are not filtered again for nothing.
    if (m_shown[size_t(state)] == shown)
        return;
    m_shown[size_t(state)] = shown;
    invalidateRowsFilter();
}

void SummaryFilter::setPrefecture(int league)
{
    if (m_prefecture == league)
        return;
    m_prefecture = league;
    invalidateRowsFilter();
}

bool SummaryFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    // A prefecture of 0 means nothing is picked; otherwise a row must carry that same value in
    // PrefectureRole.
    if (m_prefecture && index.data(SummaryTableModel::PrefectureRole).toInt() != m_prefecture)
        return false;
    const int state = index.data(SummaryTableModel::StateRole).toInt();
    // A state outside the array is hidden rather than read out of range.
    return state >= 0 && state < kReferenceStateCount && m_shown[size_t(state)];
}

SummaryWindow::SummaryWindow(QWidget* parent)
    : QDialog(parent)
{
    model = new SummaryTableModel(this);
    filter = new SummaryFilter(this);
    filter->setSourceModel(model);

    listLabel = new QLabel(this);
    totalsLabel = new QLabel(this);
    classLabel = new QLabel(this);
    detailsLabel = new QLabel(this);
    detailsLabel->setWordWrap(true);
    detailsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    shownLabel = new QLabel(this);

    auto* filters = new QHBoxLayout;
    filters->addWidget(new QLabel(SummaryTexts::ShowStates(), this));
    for (ReferenceState state : kStates) {
        QCheckBox* box = new QCheckBox(ReferenceStateCaption(state), this);
        box->setChecked(true);
        // Each box holds its own state in the lambda, so toggling it sets that state's flag and
        // then refreshes the count.
        connect(box, &QCheckBox::toggled, this, [this, state](bool on) {
            filter->setStateShown(state, on);
            updateShown();
        });
        stateBoxes[size_t(state)] = box;
        filters->addWidget(box);
    }
    filters->addStretch();
    filters->addWidget(shownLabel);

    table = new QTableView(this);
    table->setModel(filter);
    table->setSortingEnabled(true);
    table->sortByColumn(SummaryTableModel::Number, Qt::AscendingOrder);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    table->horizontalHeader()->setStretchLastSection(true);

    prefectureLabel = new QLabel(this);
    prefectureLabel->hide();
    mapView = new SummaryMapView(this);
    // Map clicks, including 0 for the sea, go to pickPrefecture.
    connect(mapView, &SummaryMapView::prefectureClicked, this, &SummaryWindow::pickPrefecture);

    csvButton = new QPushButton(SummaryTexts::ExportCsv(), this);
    imageButton = new QPushButton(SummaryTexts::SaveImage(), this);
    connect(imageButton, &QPushButton::clicked, this, [this] { saveImage(); });
    closeButton = new QPushButton(SummaryTexts::Close(), this);
    connect(csvButton, &QPushButton::clicked, this, [this] { exportCsv(); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(csvButton);
    buttons->addWidget(imageButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listLabel);
    layout->addWidget(totalsLabel);
    layout->addWidget(classLabel);
    layout->addWidget(detailsLabel);
    layout->addLayout(filters);
    auto* tableSide = new QWidget(this);
    auto* tableLayout = new QVBoxLayout(tableSide);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    tableLayout->addWidget(prefectureLabel);
    tableLayout->addWidget(table, 1);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(tableSide);
    splitter->addWidget(mapView);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);
    resize(1180, 680);
}

void SummaryWindow::setSummary(ProgressSummary summary)
{
    // The summary is moved in before the model is given its address, and the model keeps reading
    // this member rather than a copy.
    m_summary = std::move(summary);
    model->setSummary(&m_summary);
    mapView->setMap(BuildSummaryMap(m_summary));
    // Treats the new summary as if the sea were clicked, which is the map's way of letting a pick
    // go.
    pickPrefecture(0);
    QString award = AwardCaption(m_summary.award);
    // A season is added only for seasonal awards with a nonzero season, and endorsements only when
    // their caption is not empty.
    if (RulesOf(m_summary.award).seasonal && m_summary.season)
        award += QLatin1Char(' ') + AwardTexts::SeasonCaption.arg(m_summary.season);
    if (const QString e = EndorsementCaption(QString(), m_summary.endorsements); !e.isEmpty())
        award += QLatin1Char(' ') + e;
    setWindowTitle(SummaryTexts::Title(award));
    listLabel->setText(m_summary.listDescription);
    totalsLabel->setText(SummaryTotalsLine(m_summary));
    classLabel->setText(SummaryClassLine(m_summary));
    const QStringList details = SummaryDetails(m_summary);
    detailsLabel->setText(details.join(QLatin1Char('\n')));
    // The details label is hidden when there is nothing to list.
    detailsLabel->setVisible(!details.isEmpty());
    table->resizeColumnsToContents();
    updateShown();
}

void SummaryWindow::updateShown()
{
    // The proxy's rowCount counts the rows that pass both the state and the prefecture filter, set
    // against every row of the summary.
    shownLabel->setText(SummaryTexts::Shown(filter->rowCount(), m_summary.total()));
}

bool SummaryWindow::exportCsv()
{
    const QString path = platform().askSaveFile(SummaryTexts::SaveCsvTitle(),
                                                SummaryTexts::SuggestedName(AwardCaption(m_summary.award)),
                                                SummaryTexts::CsvFilter());
    // An empty path means the user cancelled, which returns false with no message.
    if (path.isEmpty())
        return false;
    QString error;
    if (!WriteSummaryCsv(m_summary, path, &error)) {
        platform().messageBox(error);
        return false;
    }
    return true;
}

void SummaryWindow::pickPrefecture(int jis)
{
    // The filter compares leagues while the map highlights the clicked JIS code. Picking the
    // league already shown gives 0: a first click on a prefecture filters to it, and a second
    // click on it shows every row again.
    const int league = JapanMap::leagueOfJis(jis);
    const int picked = league == filter->prefecture() ? 0 : league;
    filter->setPrefecture(picked);
    mapView->setSelected(picked ? jis : 0);
    prefectureLabel->setVisible(picked);
    if (picked)
        prefectureLabel->setText(SummaryTexts::PrefectureShown(JapanMap::Shared().prefecture(jis).name));
    updateShown();
}

bool SummaryWindow::saveImage()
{
    QString path = platform().askSaveFile(SummaryTexts::SaveImageTitle(),
                                          SummaryTexts::SuggestedImageName(AwardCaption(m_summary.award)),
                                          SummaryTexts::ImageFilter());
    if (path.isEmpty())
        return false;
    // A name typed without a suffix gets .png, the first choice of the image filter.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".png");
    QString error;
    // Writes the map held by the view, which setSummary built from this same summary.
    if (!WriteMapFile(mapView->map(), path, &error)) {
        platform().messageBox(error);
        return false;
    }
    return true;
}
