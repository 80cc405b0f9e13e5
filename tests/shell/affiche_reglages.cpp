// Prints the four settings as the program was built with them, one a line, for the test that
// gives other build options.
#include <cstdio>

#include "model/faits/Reglages.h"

int main() {
    for (const std::string_view reglage : {reglages::siteEditeur, reglages::mailContact,
                                           reglages::sujetMail, reglages::pageReseauSocial})
        std::printf("%.*s\n", static_cast<int>(reglage.size()), reglage.data());
}
