#pragma once
// The four settings of the program, in one place. There is no settings file.
#include <string_view>

namespace reglages {
// The publisher's site: the results screen and the more-apps panel open its pages.
inline constexpr std::string_view siteEditeur = "https://convertis.ecole.example/";
inline constexpr std::string_view mailContact = "contact@convertis.ecole.example";
inline constexpr std::string_view sujetMail = "Convertis";
inline constexpr std::string_view pageReseauSocial = "https://social.example/@convertis";
// The publisher's pages are site + "spip.php?article" + a number; the exercises' page:
inline constexpr std::string_view pageEditeur = "spip.php";
inline constexpr std::string_view requeteArticle = "article";
inline constexpr int articleExercices = 227;
} // namespace reglages
