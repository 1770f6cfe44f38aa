#include "synthesis/search_session.h"

#include "text/cp1252.h"

namespace tovik {

std::string_view queryChangeText(QueryChange change) {
    switch (change) {
        case QueryChange::First:
            return "première requête"_cp;
        case QueryChange::Repeat:
            return "répétition"_cp;
        case QueryChange::OtherEngine:
            return "même requête, autre moteur"_cp;
        case QueryChange::Return:
            return "retour à une requête antérieure"_cp;
        case QueryChange::Specialisation:
            return "spécialisation"_cp;
        case QueryChange::Generalisation:
            return "généralisation"_cp;
        case QueryChange::Reformulation:
            return "reformulation";
        case QueryChange::New:
            return "nouvelle requête"_cp;
    }
    return {};
}

std::string_view pageKindText(PageKind kind) {
    switch (kind) {
        case PageKind::Site:
            return "site";
        case PageKind::Results:
            return "résultats"_cp;
        case PageKind::Redirect:
            return "redirection";
        case PageKind::Call:
            return "appel";
        case PageKind::Local:
            return "page locale";
        case PageKind::Other:
            return "autre";
    }
    return {};
}

}  // namespace tovik
