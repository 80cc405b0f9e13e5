#pragma once
// The four settings of the program, in one place. There is no settings file: they are build
// options (CONVERTIS_SITE, CONVERTIS_MAIL, CONVERTIS_SUJET_MAIL, CONVERTIS_PAGE_SOCIALE).
#include <string_view>

#include "model/faits/ReglagesConstruction.h"

namespace reglages {
// The publisher's site: the results screen and the more-apps panel open its pages.
inline constexpr std::string_view siteEditeur = CONVERTIS_REGLAGE_SITE;
inline constexpr std::string_view mailContact = CONVERTIS_REGLAGE_MAIL;
inline constexpr std::string_view sujetMail = CONVERTIS_REGLAGE_SUJET_MAIL;
inline constexpr std::string_view pageReseauSocial = CONVERTIS_REGLAGE_PAGE_SOCIALE;
// The publisher's pages are site + "spip.php?article" + a number; the exercises' page:
inline constexpr std::string_view pageEditeur = "spip.php";
inline constexpr std::string_view requeteArticle = "article";
inline constexpr int articleExercices = 227;
} // namespace reglages
