#!/usr/bin/env python3
"""Draws the three figures of the help of "Fenêtre sur grille" with ImageMagick.

Gri1.png: the large grid, 20 wide, with the 10 x 10 window framed on it.
Gri2.png: that window as the game shows it, numbers hidden, multiples of 3 or 4 in red.
Gri3.png: the same window with its numbers, the common multiples recoloured.

Run from this folder:  python3 gri_figures.py   (writes the pictures one folder up)
"""

import os
import subprocess

LARGEUR = 20          # width of the large grid
LIGNES = 13           # rows of the large grid drawn in Gri1
# The figures window draws every picture a quarter of the screen wide and the third one a third
# of the screen height lower: on a wide screen (2560 x 1080, 3440 x 1440) a picture taller than
# this share of its width would run under the third one.
PROPORTION_MAX = 0.64
LIGNE0, COL0 = 2, 5   # the window's top-left cell in the large grid
A, B = 3, 4           # the hidden numbers of the example
FONT = "Liberation-Sans-Bold"
# The large grid's cells are small on screen: a narrow font lets its numbers be tall.
FONT_ETROITE = "Liberation-Sans-Narrow-Bold"

JAUNE, ROUGE, BLEU, BLANC, VERT = "#FFFF00", "#FF0000", "#3A7BFF", "#FFFFFF", "#00D000"


def nombre(ligne, col):
    return ligne * LARGEUR + col + 1


def rendre(mvg, largeur, hauteur, nom):
    sortie = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", nom)
    subprocess.run(["convert", "-size", "%dx%d" % (largeur, hauteur), "xc:white",
                    "-draw", "\n".join(mvg), "-strip", sortie], check=True)


def texte(x, y, t, taille, police=FONT):
    return ('font "%s" font-size %d fill "#000000" stroke none text-anchor middle '
            'text %.1f %.1f "%s"' % (police, taille, x, y, t))


def gri1():
    cote, marge = 36, 12
    h = LIGNES * cote + 2 * marge
    w = max(LARGEUR * cote + 2 * marge, int(h / PROPORTION_MAX + 0.999))
    marge_x = (w - LARGEUR * cote) // 2
    d = []
    for i in range(LIGNES):
        for j in range(LARGEUR):
            x, y = marge_x + j * cote, marge + i * cote
            dedans = LIGNE0 <= i < LIGNE0 + 10 and COL0 <= j < COL0 + 10
            d.append('fill "%s" stroke "#808080" stroke-width 1 rectangle %d %d %d %d'
                     % (JAUNE if dedans else BLANC, x, y, x + cote, y + cote))
            d.append(texte(x + cote / 2, y + cote / 2 + 7, str(nombre(i, j)), 20, FONT_ETROITE))
    x0, y0 = marge_x + COL0 * cote, marge + LIGNE0 * cote
    d.append('fill none stroke "%s" stroke-width 4 rectangle %d %d %d %d'
             % (ROUGE, x0, y0, x0 + 10 * cote, y0 + 10 * cote))
    rendre(d, w, h, "Gri1.png")


def fenetre(nom, nombres, recolorie, proportion=None):
    cote = 40
    w, h = 10 * cote + 80, 10 * cote + 20
    if proportion:
        w = max(w, int(h / proportion + 0.999))
    x0, y0 = (w - 10 * cote) // 2, 10
    d = ['fill "%s" stroke none rectangle 0 0 %d %d' % (VERT, w, h)]
    for i in range(10):
        for j in range(10):
            n = nombre(LIGNE0 + i, COL0 + j)
            x, y = x0 + j * cote, y0 + i * cote
            d.append('fill "%s" stroke "#000000" stroke-width 1.5 rectangle %d %d %d %d'
                     % (JAUNE, x, y, x + cote, y + cote))
            multiple = n % A == 0 or n % B == 0
            commun = n % A == 0 and n % B == 0
            couleur = BLEU if commun and recolorie else ROUGE if multiple else BLANC
            m = cote * 0.1
            d.append('fill "%s" stroke "#000000" stroke-width 1 rectangle %.1f %.1f %.1f %.1f'
                     % (couleur, x + m, y + m, x + cote - m, y + cote - m))
            if nombres:
                d.append(texte(x + cote / 2, y + cote / 2 + 6, str(n), 17))
    rendre(d, w, h, nom)


if __name__ == "__main__":
    gri1()
    # The second picture stands beside the first, above the third: it keeps to the proportion.
    # The third has the room below it and keeps its numbers large.
    fenetre("Gri2.png", nombres=False, recolorie=False, proportion=PROPORTION_MAX)
    fenetre("Gri3.png", nombres=True, recolorie=True)
