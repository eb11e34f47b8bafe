/*
 * Builds the trade routes window. An origin combo and a jump limit combo drive refresh, which
 * reads the universe, drops what the pilot's avoid lists exclude and fills two ResultModels with
 * the trades and round trips from the origin. Each model is shown through its own
 * QSortFilterProxyModel, so every table index is mapped back with sourceRow before the model's
 * rows are indexed. The filtered universe is kept in m_universe for the System column, showPathOf
 * and showOnMap; it is empty while no origin is chosen. m_lastTable, set when a table's current
 * row moves, picks the table that Ctrl+C copies and titles.
 */
#include "trade/Routes.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>

#include "kit/reader/Accessible.h"
#include "kit/form/Navigation.h"
#include "kit/store/Pilot.h"
#include "kit/form/Quit.h"
#include "kit/tables/Tables.h"
#include "kit/keys/TypeAhead.h"
#include "kit/form/Windows.h"
#include "market/MapPrices.h"
#include "pilot/Limits.h"

namespace tarnwick {
namespace {

using kit::Align;
using kit::Control;
using kit::Kind;
using routes::RoundTrip;
using routes::Trade;

// Client sizes in the layout's units, shared with the controls and with TablePlace.
constexpr int kClientWidth = 11400;
constexpr int kClientHeight = 8280;

// The tables are not controls of this list. TablePlace puts them in the gaps between captions:
// trades from 1140 to 4980 under the trades caption at 900, round trips from 5340 to 7500, above
// PathLine at 7620.
std::vector<Control> layoutTable() {
  return {
      Control("OriginCaption", Kind::Label, 120, 165, 855, 255, "Origin base"),
      Control("Origin", Kind::ComboBox, 1020, 120, 3375, 315).speaks("origin base"),
      Control("JumpLimitCaption", Kind::Label, 4560, 165, 1095, 255, "Jumps at most").align(Align::Right),
      Control("JumpLimit", Kind::ComboBox, 5760, 120, 615, 315).speaks("jumps at most"),
      Control("Back", Kind::Button, 9240, 120, 975, 315, "Back"),
      Control("QUIT", Kind::Button, 10305, 120, 975, 315, "Quit"),
      Control("Hint", Kind::Label, 120, 570, 11160, 255).fore(0xC00000),
      Control("TradesCaption", Kind::Label, 120, 900, 5535, 255, "Trades: buy here, sell there"),
      Control("RoundTripsCaption", Kind::Label, 120, 5100, 5535, 255, "Round trips: out and back with a load each way"),
      Control("PathLine", Kind::Label, 120, 7620, 11160, 495).wrapped(),
  };
}

// The tables, placed as the controls of the layout are.
struct TablePlace {
  // Becomes the table's object name.
  const char* name;
  int left, top, width, height;
};
constexpr TablePlace kTradesPlace{"Trades", 120, 1140, 11160, 3840};
constexpr TablePlace kTripsPlace{"RoundTrips", 120, 5340, 11160, 2160};

// Converted with an explicit length, so the view need not end in a null character.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

// The index goes straight into the list unchecked, so callers must pass a valid base or commodity
// number.
QString baseName(int base) { return qs(trade::kBaseList[base]); }
QString commodityName(int c) { return qs(trade::kCommodities[c]); }

QTableView* makeTable(kit::Form* window, const TablePlace& place, QAbstractItemModel* model, int sortColumn,
                      const std::vector<int>& widths) {
  auto* view = new QTableView(window);
  view->setObjectName(place.name);
  kit::place(view, place.left, place.top, place.width, place.height);
  view->setFont(kit::font(kit::Face::SansSerif, 8.25));
  view->setModel(model);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setWordWrap(false);
  view->setAlternatingRowColors(true);
  view->verticalHeader()->hide();
  // Rows are three pixels taller than the font.
  view->verticalHeader()->setDefaultSectionSize(QFontMetrics(view->font()).height() + 3);
  view->horizontalHeader()->setFont(view->font());
  view->horizontalHeader()->setHighlightSections(false);
  for (int c = 0; c < static_cast<int>(widths.size()); ++c) view->setColumnWidth(c, kit::toPixels(widths[c]));
  // The first order is set before sorting is enabled, so the table opens already sorted, largest
  // first, on that column.
  view->sortByColumn(sortColumn, Qt::DescendingOrder);
  view->setSortingEnabled(true);
  kit::makeReadable(view);
  return view;
}

template <class Model>
std::vector<int> widthsOf(const Model& model) {
  std::vector<int> widths;
  for (const auto& column : model.columns()) widths.push_back(column.width);
  return widths;
}

// The row of the model behind a sorted table.
int sourceRow(const QTableView* view, const QModelIndex& index) {
  return static_cast<const QSortFilterProxyModel*>(view->model())->mapToSource(index).row();
}

// The proxy sorts on the model's kSortRole data rather than on the shown text.
QSortFilterProxyModel* sorted(QObject* parent, QAbstractItemModel* model) {
  auto* proxy = new QSortFilterProxyModel(parent);
  proxy->setSourceModel(model);
  proxy->setSortRole(Routes::TradesModel::kSortRole);
  return proxy;
}

}  // namespace

Routes::Routes() : kit::Form("Routes", "Trade Routes", 1500, 1500, kClientWidth, kClientHeight) {
  build(layoutTable());
  setCloseHides(true);
  setStandsBeside(true);
  setBackControl(control("Back"));
  setCopier([this] { return toTsv(); });
  // The origin part is empty while no base is chosen, and the limit is the combo's text.
  setCopyTitle([this] {
    return QStringLiteral("%1 from %2 within %3 jumps")
        .arg(m_lastTable == m_tripsView ? "Round trips" : "Trades",
             m_origin->currentIndex() < 0 ? QString() : baseName(m_origin->currentIndex()), m_jumpLimit->currentText());
  });
  m_origin = control<QComboBox>("Origin");
  // Each base with its system; typed words find either.
  for (const auto& label : routes::baseLabels(routes::readUniverse().market)) m_origin->addItem(qs(label));
  kit::typeAheadByWords(m_origin);
  // No origin at first, so the first refresh shows only the hint.
  m_origin->setCurrentIndex(-1);
  m_jumpLimit = control<QComboBox>("JumpLimit");
  // Item n reads n, so the combo's index is itself the jump limit that refresh uses.
  for (int n = 0; n <= routes::kMostJumps; ++n) m_jumpLimit->addItem(QString::number(n));
  m_jumpLimit->setCurrentIndex(routes::kDefaultJumps);

  const auto systemOf = [this](int base) {
    // An empty cell when nothing is computed yet or the base is left out of the map.
    const int system = m_universe ? m_universe->market.system[base] : routes::kLeftOut;
    return system == routes::kLeftOut ? QString() : qs(maps::kSystemList[system]);
  };
  // A first click on a heading of numbers sorts best first: the largest
  // profit or price to sell at, the fewest jumps, the lowest price to buy at.
  constexpr auto kMost = Qt::DescendingOrder, kFewest = Qt::AscendingOrder;
  // Gives "in system" only for zero-jump trades and an empty string otherwise. It is the last
  // entry of the Profit/jump column.
  const auto inSystem = [](const Trade& t) { return t.jumps == 0 ? QStringLiteral("in system") : QString(); };
  m_trades = new TradesModel(
      {
          {"Commodity", 1740, [](const Trade& t) { return QVariant(commodityName(t.commodity)); }},
          {"Buy at", 1980, [](const Trade& t) { return QVariant(baseName(t.buyAt)); }},
          {"Buy price", 780, [](const Trade& t) { return QVariant(t.buyPrice); }, kFewest},
          {"Sell at", 1980, [](const Trade& t) { return QVariant(baseName(t.sellAt)); }},
          {"System", 1260, [systemOf](const Trade& t) { return QVariant(systemOf(t.sellAt)); }},
          {"Jumps", 540, [](const Trade& t) { return QVariant(t.jumps); }, kFewest},
          {"Sell price", 780, [](const Trade& t) { return QVariant(t.sellPrice); }, kMost},
          {"Profit/unit", 840, [](const Trade& t) { return QVariant(t.profit()); }, kMost},
          {"Profit/jump", 900, [](const Trade& t) { return QVariant(t.profitPerJump()); }, kMost, inSystem},
      },
      this);
  m_trips = new TripsModel(
      {
          {"Go to", 1980, [](const RoundTrip& r) { return QVariant(baseName(r.out.sellAt)); }},
          {"System", 1260, [systemOf](const RoundTrip& r) { return QVariant(systemOf(r.out.sellAt)); }},
          {"Carry out", 1740, [](const RoundTrip& r) { return QVariant(commodityName(r.out.commodity)); }},
          {"Profit out", 720, [](const RoundTrip& r) { return QVariant(r.out.profit()); }, kMost},
          {"Carry back", 1740, [](const RoundTrip& r) { return QVariant(commodityName(r.back.commodity)); }},
          {"Profit back", 720, [](const RoundTrip& r) { return QVariant(r.back.profit()); }, kMost},
          {"Jumps", 600, [](const RoundTrip& r) { return QVariant(r.jumps()); }, kFewest},
          {"Total", 780, [](const RoundTrip& r) { return QVariant(r.total()); }, kMost},
          {"Total/jump", 960, [](const RoundTrip& r) { return QVariant(r.profitPerJump()); }, kMost,
           [](const RoundTrip& r) { return r.jumps() == 0 ? QStringLiteral("in system") : QString(); }},
      },
      this);
  // Shown best first: trades by profit per unit, round trips by their total.
  constexpr int kTradeProfit = 7, kTripTotal = 7;
  // Sort columns count from 0: column 7 is Profit/unit among trades and Total among round trips.
  // Reordering the columns means changing these numbers.
  m_tradesView = makeTable(this, kTradesPlace, sorted(this, m_trades), kTradeProfit, widthsOf(*m_trades));
  m_tripsView = makeTable(this, kTripsPlace, sorted(this, m_trips), kTripTotal, widthsOf(*m_trips));
  // Read as tables under their headings; named by their captions.
  m_tradesView->setAccessibleName(QStringLiteral("trades"));
  m_tripsView->setAccessibleName(QStringLiteral("round trips"));
  // Until a row is chosen, Ctrl+C copies the trades.
  m_lastTable = m_tradesView;

  for (QTableView* view : {m_tradesView, m_tripsView}) {
    // Moving the current row updates the path line and makes that table the one copied.
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, view](const QModelIndex& current) { showPathOf(view, current); });
    // A double-click, or Enter on the chosen row.
    connect(view, &QAbstractItemView::activated, this, [this, view](const QModelIndex& index) {
      // The activated index belongs to the proxy, so it is mapped to the model's row first.
      const int row = sourceRow(view, index);
      if (row < 0) return;
      // A trade shows where it sells. A round trip shows its outward destination, the base it goes
      // to.
      showOnMap(view == m_tradesView ? m_trades->rows()[row].sellAt : m_trips->rows()[row].out.sellAt);
    });
  }
  connect(m_origin, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
  connect(m_jumpLimit, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
  // A change of the avoid lists is seen at once.
  connect(&kit::sharedPilot(), &kit::SharedPilot::changed, this, [this] {
    // changed fires for any edit of the pilot. Routes are recomputed only when the avoid lists
    // differ from those they were computed under.
    if (pilot::avoidOf(kit::sharedPilot().pilot()) != m_avoid) refresh();
  });
  kit::onClick(control("Back"), this, [this] { hide(); });
  kit::onClick(control("QUIT"), this, [] { quit(); });
  setOwnWindow();
  refresh();
}

Routes::~Routes() = default;

void Routes::openFrom(kit::Form& screen, int base) {
  // The opening screen is kept in a QPointer, which turns null if that screen is destroyed.
  // Opening from this window itself leaves it as it was.
  if (&screen != this) m_screen = kit::screenOf(screen);
  if (base >= 0 && base < trade::kBaseCount) {
    // Blocks the combo's signal so that setting the index does not refresh as well. refresh runs
    // exactly once, even when the index is unchanged.
    const QSignalBlocker quiet(m_origin);
    m_origin->setCurrentIndex(base);
    refresh();
  }
  show();
  raise();
  activateWindow();
}

void Routes::refresh() {
  const int origin = m_origin->currentIndex();
  const int limit = m_jumpLimit->currentIndex();
  // Stored first, so the changed handler compares against the lists this computation used.
  m_avoid = pilot::avoidOf(kit::sharedPilot().pilot());
  // Cleared before anything is filled, so with no origin the System column, path line and map all
  // see no universe.
  m_universe.reset();
  kit::setText(control("PathLine"), QString());
  if (origin < 0) {
    m_trades->setRows({});
    m_trips->setRows({});
    kit::announce(control("Hint"), "Choose an origin base to see what to carry where, and how many jumps away.");
    return;
  }
  // The pilot's avoid lists: no trade to or from an avoided base, no way
  // through an avoided system.
  const routes::Avoid& avoid = m_avoid;
  // read is the whole universe, and m_universe is a filtered copy. noRoutesFrom and
  // tradesAvoidingCost are given the unfiltered read with the lists.
  const routes::Universe read = routes::readUniverse();
  m_universe = std::make_unique<routes::Universe>(routes::avoiding(read, avoid));
  m_trades->setRows(routes::bestTrades(*m_universe, origin, limit));
  m_trips->setRows(routes::roundTrips(*m_universe, origin, limit));
  QString hint = qs(routes::noRoutesFrom(read, avoid, origin));
  if (hint.isEmpty())
    hint = QStringLiteral("%1 trades and %2 round trips within %3 %4; double-click a row (or press Enter on it) to show it on the map.")
               .arg(m_trades->rowCount())
               .arg(m_trips->rowCount())
               .arg(limit)
               .arg(limit == 1 ? "jump" : "jumps");
  // The left-out words follow either hint.
  hint += qs(routes::leftOutWords(m_universe->market));
  const std::string cost = routes::tradesAvoidingCost(read, avoid, origin, limit);
  // A cost is added after a space only when there is one.
  if (!cost.empty()) hint += ' ' + qs(cost);
  kit::announce(control("Hint"), hint);
}

void Routes::showPathOf(const QTableView* view, const QModelIndex& index) {
  // The table becomes the last used even when its row cannot be shown.
  m_lastTable = view;
  const int row = sourceRow(view, index);
  QString line;
  if (m_universe && row >= 0) {
    const auto& market = m_universe->market;
    const auto way = [&](const Trade& t) {
      // The path runs from the buy base's system to the sell base's system in the filtered graph,
      // so avoided systems are not crossed.
      return qs(routes::pathLine(m_universe->graph, market.system[t.buyAt], market.system[t.sellAt]));
    };
    if (view == m_tradesView) {
      line = way(m_trades->rows()[row]);
    } else {
      const RoundTrip& trip = m_trips->rows()[row];
      // A round trip has two paths: out and back.
      line = QStringLiteral("Out: %1. Back: %2.").arg(way(trip.out), way(trip.back));
    }
  }
  kit::setText(control("PathLine"), line);
}

// Copied through the proxy, so rows come in the order shown.
QString Routes::toTsv() const { return tableTsv(*m_lastTable->model()); }

void Routes::showOnMap(int base) {
  if (!m_universe || base < 0 || base >= trade::kBaseCount) return;
  const int system = m_universe->market.system[base];
  // A base left out of the universe has no system to show.
  if (system == routes::kLeftOut) return;
  // m_screen moves to the map only when showSystemMap returns one.
  if (kit::Form* map = kit::showSystemMap(*this, system, base)) m_screen = map;
}

}  // namespace tarnwick
