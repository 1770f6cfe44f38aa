#include "synthesis/search_measures.h"

#include <algorithm>

#include "synthesis/query_terms.h"
#include "text/cp1252.h"
#include "text/text.h"

namespace tovik {

namespace {

// The packet a result page shows, when it is a number (the engine's page number, or the rank of
// its first result for engines that count results).
std::optional<long long> packetNumber(std::string_view packet) {
    const auto n = parseInt32(packet);
    if (!n || *n < 1) return std::nullopt;
    return *n;
}

void measureViews(const SearchSession& s, SearchMeasures& m) {
    for (const ViewedPage& view : s.views) {
        if (!view.engine.empty()) m.engines.insert(toLower(view.engine));
        if (view.kind == PageKind::Site) {
            ++m.siteViews;
            if (view.revisit) ++m.siteRevisits;
            m.sitePages.insert(view.url);
            m.sites.insert(toLower(view.server));
            if (view.dwell) {
                ++m.siteMeasuredViews;
                m.siteMeasuredSeconds += *view.dwell;
            }
        } else if (view.kind == PageKind::Call) {
            m.callPages.insert(view.url);
        } else if (view.kind == PageKind::Results) {
            ++m.resultViews;
            m.resultSeconds += view.dwell.value_or(0);
            if (auto packet = packetNumber(view.packet))
                m.deepestPacket = std::max(m.deepestPacket, *packet);
        }
    }
}

void measureQueries(const SearchSession& s, SearchMeasures& m) {
    for (std::size_t q = 0; q < s.queries.size(); ++q) {
        const SubmittedQuery& query = s.queries[q];
        ++m.queries;
        if (auto kind = searchKindIndex(queryKindOf(query.queryType))) ++m.queriesByKind[*kind];
        m.queryTerms += static_cast<long long>(query.terms.size());
        m.distinctQueries.insert(joinTerms(query.terms));
        if (query.change != QueryChange::First)
            ++m.changes[static_cast<std::size_t>(query.change) - 1];
        if (query.engineChanged) ++m.engineChanges;
        if (q > 0) {
            ++m.queryIntervals;
            m.queryIntervalSeconds += query.at - s.queries[q - 1].at;
        }
        if (query.clicks.empty()) {
            ++m.queriesWithoutClick;
        } else {
            m.firstClickDelays.push_back(s.clicks[query.clicks.front()].at - query.at);
        }
    }
}

void measureClicks(const SearchSession& s, SearchMeasures& m) {
    for (const ResultClick& click : s.clicks) {
        ++m.clicks;
        if (click.satisfied) ++m.satisfiedClicks;
        if (click.satisfiedLanding) ++m.satisfiedLandingClicks;
    }
}

// Half a unit rounds up, the same on every host.
std::optional<long long> meanOf(long long sum, long long count) {
    if (count == 0) return std::nullopt;
    return (2 * sum + count) / (2 * count);
}

std::optional<long long> hundredths(long long numerator, long long denominator) {
    if (denominator == 0) return std::nullopt;
    return (200 * numerator + denominator) / (2 * denominator);
}

std::optional<long long> medianOf(std::vector<long long> values) {
    if (values.empty()) return std::nullopt;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    if (values.size() % 2 == 1) return values[mid];
    return (values[mid - 1] + values[mid] + 1) / 2;
}

long long sizeOf(const std::unordered_set<std::string>& set) {
    return static_cast<long long>(set.size());
}

using U = MeasureUnit;

// The overview's columns, in order, with the export's names and units.
constexpr std::array<MeasureColumn, kMeasureColumns> kColumns = {{
    {"durée session"_cp, "session_s", U::Seconds,
     "Durée de la séance, de son ouverture à sa fermeture (ou à son dernier évènement)."_cp},
    {"séquences de navigation"_cp, "navigation_sequences", U::Count,
     "Séquences de navigation commencées."_cp},
    {"durée des navigations"_cp, "navigation_s", U::Seconds,
     "Durée totale des séquences de navigation terminées."_cp},
    {"séquences de notes"_cp, "note_sequences", U::Count,
     "Séquences de prise de notes commencées."_cp},
    {"durée des notes"_cp, "note_s", U::Seconds,
     "Durée totale des séquences de notes terminées."_cp},
    {"pages de sites vues", "site_page_views", U::Count,
     "Pages de sites affichées (hors pages des moteurs)."_cp},
    {"pages de sites distinctes", "distinct_site_pages", U::Count,
     "Adresses distinctes parmi les pages de sites affichées."_cp},
    {"pages de sites revisitées"_cp, "site_page_revisits", U::Count,
     "Pages de sites affichées dont l'adresse avait déjà été affichée dans la séance."_cp},
    {"sites distincts", "distinct_sites", U::Count,
     "Serveurs distincts des pages de sites affichées."_cp},
    {"durée moyenne des pages de sites"_cp, "mean_site_page_s", U::Seconds,
     "Temps d'affichage moyen des pages de sites dont le temps est connu."_cp},
    {"moteurs", "engines", U::Count, "Moteurs distincts dont une page a été affichée."_cp},
    {"changements de moteur", "engine_changes", U::Count,
     "Requêtes soumises à un autre moteur que la requête précédente."_cp},
    {"pages d'appel", "call_pages", U::Count,
     "Adresses distinctes des pages d'accueil, formulaires et annuaires des moteurs."_cp},
    {"pages de résultats vues"_cp, "result_page_views", U::Count,
     "Pages de résultats affichées (tous paquets, retours compris)."_cp},
    {"temps sur les pages de résultats"_cp, "result_pages_s", U::Seconds,
     "Temps d'affichage total des pages de résultats."_cp},
    {"paquet le plus profond", "deepest_packet", U::Count,
     "Plus grand numéro de paquet de résultats affiché, tel que le moteur le numérote."_cp},
    {"requêtes soumises"_cp, "queries", U::Count,
     "Recherches soumises à un moteur, répétitions comprises."_cp},
    {"requêtes distinctes"_cp, "distinct_queries", U::Count,
     "Ensembles de termes distincts parmi les requêtes soumises."_cp},
    {"simples", "simple_queries", U::Count, "Requêtes simples soumises."_cp},
    {"avancées"_cp, "advanced_queries", U::Count, "Requêtes avancées soumises."_cp},
    {"thématiques"_cp, "thematic_queries", U::Count,
     "Recherches dans une rubrique d'annuaire soumises."_cp},
    {"longueur moyenne des requêtes"_cp, "mean_query_terms", U::Hundredths,
     "Nombre moyen de termes par requête soumise."_cp},
    {"pages de résultats par requête"_cp, "result_pages_per_query", U::Hundredths,
     "Pages de résultats affichées par requête soumise."_cp},
    {"temps moyen entre requêtes"_cp, "mean_time_between_queries_s", U::Seconds,
     "Temps moyen entre deux requêtes soumises successives."_cp},
    {"répétitions"_cp, "repeats", U::Count,
     "Requêtes aux mêmes termes que la précédente, sur le même moteur."_cp},
    {"même requête, autre moteur"_cp, "same_query_other_engine", U::Count,
     "Requêtes aux mêmes termes que la précédente, sur un autre moteur."_cp},
    {"retours à une requête antérieure"_cp, "returns_to_earlier_query", U::Count,
     "Requêtes aux mêmes termes qu'une requête antérieure à la précédente."_cp},
    {"spécialisations"_cp, "specialisations", U::Count,
     "Requêtes qui ajoutent des termes à la précédente sans en retirer."_cp},
    {"généralisations"_cp, "generalisations", U::Count,
     "Requêtes qui retirent des termes à la précédente sans en ajouter."_cp},
    {"reformulations", "reformulations", U::Count,
     "Requêtes qui gardent des termes de la précédente et en changent d'autres."_cp},
    {"nouvelles requêtes"_cp, "new_queries", U::Count,
     "Requêtes sans terme commun avec la précédente."_cp},
    {"clics depuis les résultats"_cp, "result_clicks", U::Count,
     "Pages de sites atteintes par un clic enregistré sur une page de résultats."_cp},
    {"clics par requête"_cp, "clicks_per_query", U::Hundredths,
     "Clics depuis les résultats par requête soumise."_cp},
    {"requêtes sans clic"_cp, "queries_without_click", U::Count,
     "Requêtes soumises dont aucun résultat n'a été cliqué (abandon)."_cp},
    {"délai médian jusqu'au premier clic"_cp, "median_time_to_first_click_s", U::Seconds,
     "Médiane, sur les requêtes cliquées, du temps entre la requête et son premier clic."_cp},
    {"clics satisfaits", "satisfied_clicks", U::Count,
     "Clics suivis d'au moins 30 s de lecture : la page d'arrivée et les pages du site "
     "suivies depuis elle jusqu'au retour à un moteur."_cp},
    {"clics satisfaits (page d'arrivée seule)"_cp, "satisfied_clicks_landing_only", U::Count,
     "Clics dont la page d'arrivée seule est restée affichée au moins 30 s."_cp},
}};

}  // namespace

SearchMeasures measureSession(const SearchSession& session) {
    SearchMeasures m;
    m.sessionSeconds = session.seconds;
    m.navigationCount = session.navigationCount;
    m.navigationSeconds = session.navigationSeconds;
    m.noteCount = session.noteCount;
    m.noteSeconds = session.noteSeconds;
    measureViews(session, m);
    measureQueries(session, m);
    measureClicks(session, m);
    return m;
}

void addMeasures(SearchMeasures& total, const SearchMeasures& part) {
    for (auto [to, from] : {std::pair{&total.sessionSeconds, part.sessionSeconds},
                            {&total.navigationCount, part.navigationCount},
                            {&total.navigationSeconds, part.navigationSeconds},
                            {&total.noteCount, part.noteCount},
                            {&total.noteSeconds, part.noteSeconds},
                            {&total.siteViews, part.siteViews},
                            {&total.siteRevisits, part.siteRevisits},
                            {&total.siteMeasuredViews, part.siteMeasuredViews},
                            {&total.siteMeasuredSeconds, part.siteMeasuredSeconds},
                            {&total.engineChanges, part.engineChanges},
                            {&total.resultViews, part.resultViews},
                            {&total.resultSeconds, part.resultSeconds},
                            {&total.queries, part.queries},
                            {&total.queryTerms, part.queryTerms},
                            {&total.queryIntervals, part.queryIntervals},
                            {&total.queryIntervalSeconds, part.queryIntervalSeconds},
                            {&total.clicks, part.clicks},
                            {&total.satisfiedClicks, part.satisfiedClicks},
                            {&total.satisfiedLandingClicks, part.satisfiedLandingClicks},
                            {&total.queriesWithoutClick, part.queriesWithoutClick}})
        *to += from;
    total.deepestPacket = std::max(total.deepestPacket, part.deepestPacket);
    for (std::size_t k = 0; k < kSearchKindCount; ++k)
        total.queriesByKind[k] += part.queriesByKind[k];
    for (std::size_t k = 0; k < kQueryChanges; ++k) total.changes[k] += part.changes[k];
    total.firstClickDelays.insert(total.firstClickDelays.end(), part.firstClickDelays.begin(),
                                  part.firstClickDelays.end());
    for (auto [to, from] : {std::pair{&total.sitePages, &part.sitePages},
                            {&total.sites, &part.sites},
                            {&total.engines, &part.engines},
                            {&total.callPages, &part.callPages},
                            {&total.distinctQueries, &part.distinctQueries}})
        to->insert(from->begin(), from->end());
}

const std::array<MeasureColumn, kMeasureColumns>& measureColumns() {
    return kColumns;
}

std::array<std::optional<long long>, kMeasureColumns> measureFigures(const SearchMeasures& m) {
    const auto& k = m.queriesByKind;
    const auto& c = m.changes;
    return {m.sessionSeconds,
            m.navigationCount,
            m.navigationSeconds,
            m.noteCount,
            m.noteSeconds,
            m.siteViews,
            sizeOf(m.sitePages),
            m.siteRevisits,
            sizeOf(m.sites),
            meanOf(m.siteMeasuredSeconds, m.siteMeasuredViews),
            sizeOf(m.engines),
            m.engineChanges,
            sizeOf(m.callPages),
            m.resultViews,
            m.resultSeconds,
            m.deepestPacket > 0 ? std::optional<long long>(m.deepestPacket) : std::nullopt,
            m.queries,
            sizeOf(m.distinctQueries),
            k[0],
            k[1],
            k[2],
            hundredths(m.queryTerms, m.queries),
            hundredths(m.resultViews, m.queries),
            meanOf(m.queryIntervalSeconds, m.queryIntervals),
            c[0],
            c[1],
            c[2],
            c[3],
            c[4],
            c[5],
            c[6],
            m.clicks,
            hundredths(m.clicks, m.queries),
            m.queriesWithoutClick,
            medianOf(m.firstClickDelays),
            m.satisfiedClicks,
            m.satisfiedLandingClicks};
}

}  // namespace tovik
