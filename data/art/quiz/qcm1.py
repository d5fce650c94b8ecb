#!/usr/bin/env python3
"""Writes the sample quiz shipped in the program folder, data/program/QCM/QCM1.kor: ten questions on
refrigeration basics, one 791-byte record each (question and four answers of 150 characters, the
right letter, the picture's name and the theme of 20 characters, Windows-1252, padded with blanks).
Run by hand after a change and commit the result."""
import pathlib

THEME = "Bases du froid"
QUESTIONS = [
    ("Dans un circuit frigorifique, quel organe aspire les vapeurs qui sortent de l'évaporateur ?",
     ["Le condenseur", "Le compresseur", "Le détendeur", "Le réservoir de liquide"], "b", "Circuit.jpg"),
    ("Dans l'évaporateur, le fluide frigorigène :",
     ["se condense en cédant de la chaleur à l'air extérieur",
      "reste liquide et se réchauffe jusqu'à la température de la chambre froide",
      "s'évapore en absorbant la chaleur du milieu à refroidir",
      "est comprimé par le ventilateur"], "c", "Evaporateur.jpg"),
    ("Quel est le rôle du détendeur ?",
     ["Faire chuter la pression du liquide et régler le débit de fluide envoyé dans l'évaporateur",
      "Élever la pression des vapeurs aspirées",
      "Retenir l'humidité et les impuretés du circuit avant qu'elles n'atteignent le détendeur et le "
      "compresseur",
      "Stocker le fluide pendant l'arrêt"], "a", "Detendeur.jpg"),
    ("Dans le condenseur, le fluide frigorigène :",
     ["absorbe la chaleur de la chambre froide",
      "passe de l'état liquide à l'état vapeur en absorbant la chaleur de l'air extérieur",
      "se détend",
      "cède sa chaleur et passe de l'état vapeur à l'état liquide"], "d", "Condenseur.jpg"),
    ("La surchauffe à la sortie de l'évaporateur est l'écart entre :",
     ["la température de condensation et celle de l'air extérieur",
      "la température des vapeurs à la sortie de l'évaporateur et la température d'évaporation",
      "la température du liquide et celle de la chambre froide",
      "les pressions de refoulement et d'aspiration"], "b", "Surchauffe.jpg"),
    ("Quel est ce composant, monté sur la ligne liquide ?",
     ["Un voyant liquide", "Une bouteille anti-coups de liquide", "Un séparateur d'huile",
      "Un filtre déshydrateur"], "d", "Deshydrateur.jpg"),
    ("Un pressostat haute pression de sécurité :",
     ["arrête le compresseur quand la pression de refoulement devient trop élevée",
      "met en route le ventilateur de l'évaporateur",
      "règle la surchauffe",
      "mesure la température de la chambre froide et arrête le compresseur quand la consigne est atteinte"],
     "a", "PressostatHP.jpg"),
    ("En fonctionnement stable, des bulles dans le voyant liquide indiquent le plus souvent :",
     ["un excès d'huile dans le circuit",
      "un fonctionnement normal",
      "un manque de fluide ou une perte de charge avant le voyant",
      "un sous-refroidissement trop important du liquide à la sortie du condenseur"], "c", "Voyant.jpg"),
    ("Avant la mise en service d'une installation neuve, on fait :",
     ["une charge en liquide par l'aspiration, compresseur à l'arrêt",
      "un essai de pression à l'azote, puis un tirage au vide",
      "un dégivrage de l'évaporateur",
      "une vidange d'huile du compresseur"], "b", "MiseEnService.jpg"),
    ("Pourquoi ne doit-on jamais rejeter un fluide frigorigène fluoré dans l'atmosphère ?",
     ["Parce qu'il colore l'air",
      "Parce que tous les fluides frigorigènes sont toxiques à faible dose",
      "Parce que c'est interdit : il renforce l'effet de serre ou attaque la couche d'ozone",
      "On peut le faire sans risque"], "c", "Recuperation.jpg"),
]


def field(text, width):
    data = text.encode("cp1252")
    assert len(data) <= width, (text, len(data))
    return data.ljust(width, b" ")


def record(question, answers, letter, picture):
    assert letter in "abcd" and len(answers) == 4
    out = field(question, 150) + b"".join(field(a, 150) for a in answers)
    out += letter.encode("ascii") + field(picture, 20) + field(THEME, 20)
    assert len(out) == 791
    return out


def main():
    top = pathlib.Path(__file__).resolve().parents[3]
    target = top / "data" / "program" / "QCM" / "QCM1.kor"
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(b"".join(record(*q) for q in QUESTIONS))
    print(target, len(QUESTIONS), "questions")


if __name__ == "__main__":
    main()
