import Convertis.Views

PanneauCorrection {}
