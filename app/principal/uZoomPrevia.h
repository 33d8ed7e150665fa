#pragma once
// The print preview's zoom box in the user's regional settings. Qt writes the
// zoom with a point whatever the locale ("40.7%") and reads back only a point;
// here the box shows and takes the regional decimal separator ("40,7%"), and a
// point typed out of habit is taken as that separator.

class QPrintPreviewDialog;

// Call once, on a preview dialog that Qt has built and that has not been shown.
void LocalizarZoom(QPrintPreviewDialog& previa);
