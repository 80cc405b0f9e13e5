#pragma once
// The worksheets on paper: each sheet of a set on a page of its own (the next ones too, when its
// questions need more room), with lines for the pupil's name, first name and the date; then the
// keys, several sheets to a page. A4, in Andika. The questions and their keys come from
// model/fiches: this file only lays them out for a pencil.
#include <QImage>
#include <QString>

#include <array>
#include <optional>
#include <vector>

#include "model/fiches/Fiche.h"

class QPagedPaintDevice;

// The level lists of the nine data files, read at once from the data folder in `dossier` (the
// program's own folder, as for the trainer); a file that cannot be read leaves its lists out.
class DonneesFiches {
public:
    explicit DonneesFiches(const QString& dossier);
    // The lists the sheets of an exercise are drawn from: null when it reads no file, or when its
    // file could not be read.
    const std::vector<Entree>* liste(const Exercice& exercice, int niveau) const;

private:
    std::array<std::optional<Listes>, 9> listes_;
};

// The sheets of a set, numbered from 1, from the first one's code: as many as asked, or none when
// the first cannot be drawn.
std::vector<Fiche> tireFiches(const CodeFiche& premiere, int nbFiches,
                              const DonneesFiches& donnees);

// Prints the sheets, then their keys; the number of pages printed.
int imprimeFiches(QPagedPaintDevice& papier, const QString& titre,
                  const std::vector<Fiche>& fiches);
// The same in a PDF file; false when it could not be written.
bool enregistreFichesPdf(const QString& fichier, const QString& titre,
                         const std::vector<Fiche>& fiches);
// The first page of a sheet as a picture of the given width, for the window's preview.
QImage apercuFiche(const QString& titre, const Fiche& fiche, int largeur);
