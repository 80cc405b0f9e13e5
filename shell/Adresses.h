#pragma once
// The publisher's addresses that the program opens outside: its pages, its mail, its social page.
#include "platform/Scene.h"

// The page of an article of the publisher's site.
void ouvreArticle(platform::Scene& scene, int article);
// A new mail message to the publisher, with its subject.
void ouvreContact(platform::Scene& scene);
void ouvreReseauSocial(platform::Scene& scene);
