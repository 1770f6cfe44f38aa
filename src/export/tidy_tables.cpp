#include "export/tidy_tables.h"

#include <set>

#include "export/export_cells.h"
#include "synthesis/query_terms.h"
#include "synthesis/search_measures.h"
#include "text/cp1252.h"
#include "text/text.h"

namespace tovik {

namespace {

using T = ColumnType;
using Cells = std::vector<std::string>;

// The keys every table starts with.
const ExportColumn kUser{"user", T::String, "", "Nom de l'utilisateur, tel que dans Users.txt."};
const ExportColumn kSession{
    "session", T::Integer, "1",
    "Rang de la séance parmi celles de l'utilisateur, dans l'ordre de la trace (1, 2, …)."_cp};
const ExportColumn kAt{"at_s", T::Integer, "s",
                       "Secondes écoulées depuis l'ouverture de la séance."_cp};

Cells keyCells(const ExportUser& user, const SearchSession& session) {
    return {textCell(user.name), integerCell(session.ordinal)};
}

std::string ordinalCell(const std::optional<std::size_t>& index) {
    return index ? integerCell(static_cast<long long>(*index) + 1) : std::string();
}

// A window number; empty when there is none.
std::string windowCell(std::string_view window) {
    const auto n = parseInt16(window);
    return n ? integerCell(*n) : std::string();
}

std::string ordinalCell(std::size_t index) {
    return integerCell(static_cast<long long>(index) + 1);
}

// The columns of a table of sessions or of what they hold: the keys, then its own.
std::vector<ExportColumn> keyed(std::vector<ExportColumn> own) {
    own.insert(own.begin(), {kUser, kSession});
    return own;
}

// One row per item of `items` (the views, queries or clicks of each session): the keys, then the
// cells that `addCells` appends for the session and the item's index in it.
template <class Item, class AddCells>
void addItemRows(CsvTable& table, const std::vector<ExportUser>& users,
                 const std::vector<Item> SearchSession::*items, AddCells addCells) {
    for (const ExportUser& user : users)
        for (const SearchSession& s : user.sessions)
            for (std::size_t i = 0; i < (s.*items).size(); ++i) {
                auto row = keyCells(user, s);
                addCells(row, s, i);
                table.rows.push_back(std::move(row));
            }
}

CsvTable sessionsTable(const std::vector<ExportUser>& users) {
    CsvTable table{"sessions", "Une ligne par séance."_cp, {}, {"user", "session"}, {}, {}};
    table.columns = {
        kUser,
        kSession,
        {"opened", T::DateTime, "", "Date et heure d'ouverture de la séance (heure locale)."_cp},
        {"session_line", T::String, "",
         "La séance comme la liste des séances la montre (jj/mm/aaaa hh:mm:ss)."_cp},
        {"same_second_rank", T::Integer, "1",
         "1 ; 2, 3 … pour une séance ouverte dans la même seconde qu'une séance précédente."_cp},
        {"opening_filtered", T::Boolean, "",
         "Vrai quand l'évènement d'ouverture a été écarté comme publicité."_cp},
        {"closed", T::Boolean, "", "Vrai quand la fermeture de la séance est enregistrée."_cp},
        {"duration_s", T::Integer, "s",
         "Durée de la séance, de son ouverture à sa fermeture (ou à son dernier évènement)."_cp},
    };
    for (const ExportUser& user : users)
        for (const SearchSession& s : user.sessions) {
            auto row = keyCells(user, s);
            row.insert(row.end(), {dateTimeCell(s.date, s.time), textCell(s.line),
                                   integerCell(s.sameLineRank), booleanCell(s.openingFiltered),
                                   booleanCell(s.closed), integerCell(s.seconds)});
            table.rows.push_back(std::move(row));
        }
    return table;
}

std::vector<ExportColumn> pageViewColumns() {
    return keyed({
        {"view", T::Integer, "1", "Rang de la page vue dans la séance."_cp},
        {"shown", T::DateTime, "", "Date et heure de la fin du chargement de la page."_cp},
        kAt,
        {"window", T::Integer, "1", "Numéro de la fenêtre du navigateur."_cp},
        {"url", T::String, "", "Adresse de la page."},
        {"server", T::String, "", "Serveur de l'adresse."},
        {"level", T::String, "",
         "Niveau dans la table des évènements : Site, Appel, Résultats, Rapport, Page locale."_cp},
        {"kind", T::String, "",
         "site, résultats, redirection (page de sortie d'un moteur), appel (accueil, formulaire, "
         "annuaire d'un moteur), page locale ou autre."_cp},
        {"origin", T::String, "",
         "Origine enregistrée de l'appel de la page : lien, saisie, favori, historique, "
         "formulaire…"_cp},
        {"engine", T::String, "", "Moteur, pour une page de moteur."},
        {"query_type", T::String, "", "Type de requête selon les définitions des moteurs."_cp},
        {"equation", T::String, "", "Équation de recherche ou thème, comme la table les donne."_cp},
        {"packet", T::String, "", "Numéro de paquet de résultats, tel que le moteur le donne."_cp},
        {"title", T::String, "", "Titre de la page, lu dans sa copie locale."},
        {"dwell_s", T::Integer, "s",
         "Temps d'affichage de la page ; vide quand il n'a pas pu être mesuré."_cp},
        {"revisit", T::Boolean, "",
         "Vrai pour une page de site dont l'adresse avait déjà été affichée dans la séance."_cp},
        {"query", T::Integer, "1", "Requête dont c'est une page de résultats."_cp},
        {"click", T::Integer, "1", "Clic depuis les résultats dont c'est la page d'arrivée."_cp},
    });
}

CsvTable pageViewsTable(const std::vector<ExportUser>& users) {
    CsvTable table{"page_views",
                   "Une ligne par page affichée (ligne « Fin page » avec un temps d'affichage)."_cp,
                   pageViewColumns(),
                   {"user", "session", "view"},
                   {{{"user", "session"}, "sessions", {"user", "session"}},
                    {{"user", "session", "query"}, "queries", {"user", "session", "query"}}},
                   {}};
    addItemRows(
        table, users, &SearchSession::views, [](Cells& row, const SearchSession& s, std::size_t i) {
            const ViewedPage& v = s.views[i];
            row.insert(row.end(),
                       {ordinalCell(i), dateTimeCell(v.date, v.time), integerCell(v.at),
                        windowCell(v.window), textCell(v.url), textCell(v.server),
                        textCell(v.level), textCell(pageKindText(v.kind)), textCell(v.originText),
                        textCell(v.engine), textCell(v.queryType), textCell(v.equation),
                        textCell(v.packet), textCell(v.title), integerCell(v.dwell),
                        booleanCell(v.revisit), ordinalCell(v.query), ordinalCell(v.click)});
        });
    return table;
}

std::vector<ExportColumn> queryColumns() {
    return keyed({
        {"query", T::Integer, "1", "Rang de la requête soumise dans la séance."_cp},
        {"submitted", T::DateTime, "",
         "Date et heure de l'appel de sa première page de résultats."_cp},
        kAt,
        {"view", T::Integer, "1", "Sa première page de résultats (rang dans page_views)."_cp},
        {"engine", T::String, "", "Moteur."},
        {"query_type", T::String, "",
         "Simple, Avancée ou Thématique (recherche dans une rubrique)."_cp},
        {"equation", T::String, "",
         "Équation de recherche, ou thème pour une recherche thématique."_cp},
        {"terms", T::String, "",
         "Ses termes : mots sans casse ni accents, sans opérateurs ni mots vides, réduits à leur "
         "racine (Snowball), séparés par une espace."_cp},
        {"term_count", T::Integer, "1", "Nombre de termes."},
        {"origin", T::String, "", "Origine de l'appel de sa première page de résultats."_cp},
        {"change", T::String, "",
         "Changement par rapport à la requête précédente : première requête, répétition, même "
         "requête autre moteur, retour à une requête antérieure, spécialisation, généralisation, "
         "reformulation, nouvelle requête."_cp},
        {"engine_changed", T::Boolean, "",
         "Vrai quand le moteur diffère de celui de la requête précédente."_cp},
        {"result_page_views", T::Integer, "1",
         "Pages de résultats affichées pour cette requête."_cp},
        {"distinct_packets", T::Integer, "1", "Paquets de résultats distincts affichés."_cp},
        {"deepest_packet", T::Integer, "1",
         "Plus grand numéro de paquet affiché, tel que le moteur le numérote."_cp},
        {"result_pages_s", T::Integer, "s",
         "Temps d'affichage total de ses pages de résultats."_cp},
        {"clicks", T::Integer, "1", "Clics depuis ses pages de résultats."_cp},
        {"satisfied_clicks", T::Integer, "1", "Clics satisfaits (au moins 30 s de lecture)."_cp},
        {"first_click_s", T::Integer, "s",
         "Temps entre la requête et son premier clic ; vide sans clic."_cp},
    });
}

struct QueryFigures {
    long long resultSeconds = 0;
    std::optional<long long> deepest;
    long long packets = 0;
    long long satisfied = 0;
};

QueryFigures figuresOf(const SearchSession& s, const SubmittedQuery& q) {
    QueryFigures f;
    std::set<std::string> packets;
    for (std::size_t v : q.resultViews) {
        const ViewedPage& view = s.views[v];
        f.resultSeconds += view.dwell.value_or(0);
        packets.insert(view.packet);
        const long long packet = parseInt32(view.packet).value_or(0);
        if (packet > 0 && (!f.deepest || packet > *f.deepest)) f.deepest = packet;
    }
    f.packets = static_cast<long long>(packets.size());
    for (std::size_t c : q.clicks) f.satisfied += s.clicks[c].satisfied ? 1 : 0;
    return f;
}

CsvTable queriesTable(const std::vector<ExportUser>& users) {
    CsvTable table{"queries",
                   "Une ligne par requête soumise à un moteur."_cp,
                   queryColumns(),
                   {"user", "session", "query"},
                   {{{"user", "session"}, "sessions", {"user", "session"}},
                    {{"user", "session", "view"}, "page_views", {"user", "session", "view"}}},
                   {}};
    addItemRows(table, users, &SearchSession::queries,
                [](Cells& row, const SearchSession& s, std::size_t i) {
                    const SubmittedQuery& q = s.queries[i];
                    const QueryFigures f = figuresOf(s, q);
                    const std::optional<long long> firstClick =
                        q.clicks.empty()
                            ? std::nullopt
                            : std::optional<long long>(s.clicks[q.clicks.front()].at - q.at);
                    row.insert(row.end(),
                               {ordinalCell(i), dateTimeCell(q.date, q.time), integerCell(q.at),
                                ordinalCell(q.view), textCell(q.engine), textCell(q.queryType),
                                textCell(q.equation), joinTerms(q.terms),
                                integerCell(static_cast<long long>(q.terms.size())),
                                textCell(s.views[q.view].originText),
                                textCell(queryChangeText(q.change)), booleanCell(q.engineChanged),
                                integerCell(static_cast<long long>(q.resultViews.size())),
                                integerCell(f.packets), integerCell(f.deepest),
                                integerCell(f.resultSeconds),
                                integerCell(static_cast<long long>(q.clicks.size())),
                                integerCell(f.satisfied), integerCell(firstClick)});
                });
    return table;
}

std::vector<ExportColumn> clickColumns() {
    return keyed({
        {"click", T::Integer, "1", "Rang du clic depuis les résultats dans la séance."_cp},
        {"query", T::Integer, "1", "Requête dont la page de résultats a été cliquée."_cp},
        {"clicked", T::DateTime, "", "Date et heure du clic enregistré."_cp},
        kAt,
        {"result_view", T::Integer, "1", "La page de résultats cliquée (rang dans page_views)."_cp},
        {"address", T::String, "", "Adresse cliquée, telle que la trace l'enregistre."_cp},
        {"landing_view", T::Integer, "1",
         "La page d'arrivée (rang dans page_views) ; vide quand elle n'a pas été affichée."_cp},
        {"new_window", T::Boolean, "",
         "Vrai quand le résultat s'est ouvert dans une autre fenêtre."_cp},
        {"through_redirect", T::Boolean, "",
         "Vrai quand le clic est passé par la page de sortie du moteur."_cp},
        {"landing_dwell_s", T::Integer, "s", "Temps d'affichage de la page d'arrivée seule."_cp},
        {"reading_s", T::Integer, "s",
         "Lecture : la page d'arrivée et les pages du site suivies depuis elle jusqu'au retour à "
         "un moteur (temps connus)."_cp},
        {"reading_views", T::Integer, "1", "Pages comptées dans la lecture."_cp},
        {"satisfied", T::Boolean, "", "Vrai quand la lecture dure au moins 30 s."_cp},
        {"satisfied_landing", T::Boolean, "",
         "Vrai quand la page d'arrivée seule est restée affichée au moins 30 s."_cp},
    });
}

CsvTable clicksTable(const std::vector<ExportUser>& users) {
    CsvTable table{
        "clicks",
        "Une ligne par clic depuis une page de résultats."_cp,
        clickColumns(),
        {"user", "session", "click"},
        {{{"user", "session", "query"}, "queries", {"user", "session", "query"}},
         {{"user", "session", "result_view"}, "page_views", {"user", "session", "view"}},
         {{"user", "session", "landing_view"}, "page_views", {"user", "session", "view"}}},
        {}};
    addItemRows(table, users, &SearchSession::clicks,
                [](Cells& row, const SearchSession& s, std::size_t i) {
                    const ResultClick& c = s.clicks[i];
                    row.insert(row.end(),
                               {ordinalCell(i), ordinalCell(c.query), dateTimeCell(c.date, c.time),
                                integerCell(c.at), ordinalCell(c.resultView), textCell(c.address),
                                ordinalCell(c.landingView), booleanCell(c.newWindow),
                                booleanCell(c.throughRedirect), integerCell(c.landingDwell),
                                integerCell(c.reading), integerCell(c.readingViews),
                                booleanCell(c.satisfied), booleanCell(c.satisfiedLanding)});
                });
    return table;
}

CsvTable measuresTable(const std::vector<ExportUser>& users) {
    CsvTable table{"measures",
                   "Les mesures de la synthèse de la classe, une ligne par séance."_cp,
                   {kUser, kSession},
                   {"user", "session"},
                   {{{"user", "session"}, "sessions", {"user", "session"}}},
                   {}};
    for (const MeasureColumn& m : measureColumns())
        table.columns.push_back({m.name, m.unit == MeasureUnit::Hundredths ? T::Number : T::Integer,
                                 m.unit == MeasureUnit::Seconds ? "s" : "1", m.description});
    for (const ExportUser& user : users)
        for (const SearchSession& s : user.sessions) {
            auto row = keyCells(user, s);
            const auto figures = measureFigures(measureSession(s));
            for (std::size_t k = 0; k < kMeasureColumns; ++k) {
                if (!figures[k])
                    row.emplace_back();
                else if (measureColumns()[k].unit == MeasureUnit::Hundredths)
                    row.push_back(hundredthsCell(*figures[k]));
                else
                    row.push_back(integerCell(*figures[k]));
            }
            table.rows.push_back(std::move(row));
        }
    return table;
}

}  // namespace

std::vector<CsvTable> tidyTables(const std::vector<ExportUser>& users) {
    return {sessionsTable(users), pageViewsTable(users), queriesTable(users), clicksTable(users),
            measuresTable(users)};
}

}  // namespace tovik
