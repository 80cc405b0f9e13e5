/*
 * Passes the addresses kept in reglages to the scene, which opens them; an article's number
 * becomes the end of the query item's name, not its value.
 */
#include "shell/Adresses.h"

#include "model/faits/Reglages.h"

using platform::qs;

void ouvreArticle(platform::Scene& scene, int article) {
    scene.ouvreWeb(qs(reglages::siteEditeur), qs(reglages::pageEditeur),
                   {{qs(reglages::requeteArticle) + QString::number(article), QString()}});
}

void ouvreContact(platform::Scene& scene) {
    scene.ouvreMail(qs(reglages::mailContact), qs(reglages::sujetMail));
}

void ouvreReseauSocial(platform::Scene& scene) {
    scene.ouvreWeb(qs(reglages::pageReseauSocial), QString());
}
