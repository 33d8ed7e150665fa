// Written by scripts/gerar-textos-qt.py from translations/textos-qt.tsv; do not edit.
#include "translations/uTradutorQt.h"

namespace {

constexpr TTextoQt TextosQAbstractFileIconProvider[] = {
    {"sdrive", "Drive", ""},
    {"sfolder", "Folder", "All other platforms"},
};

TTabelaRecursos& TabelaQAbstractFileIconProvider() {
    static TTabelaRecursos tabela("qabstractfileiconprovider", DefinicoesTextosQt(TextosQAbstractFileIconProvider));
    return tabela;
}
const TRegistroRecursos registroQAbstractFileIconProvider(TabelaQAbstractFileIconProvider);

constexpr TTextoQt TextosQAbstractSpinBox[] = {
    {"sselectall", "&Select All", ""},
    {"sstepup", "&Step up", ""},
    {"sstepdown", "Step &down", ""},
};

TTabelaRecursos& TabelaQAbstractSpinBox() {
    static TTabelaRecursos tabela("qabstractspinbox", DefinicoesTextosQt(TextosQAbstractSpinBox));
    return tabela;
}
const TRegistroRecursos registroQAbstractSpinBox(TabelaQAbstractSpinBox);

constexpr TTextoQt TextosQCupsJobWidget[] = {
    {"sbannerpages", "Banner Pages", ""},
    {"sbillinginformation", "Billing information:", ""},
    {"sclassified", "Classified", "CUPS Banner page"},
    {"sconfidential", "Confidential", "CUPS Banner page"},
    {"sday0600to1759", "Day (06:00 to 17:59)", ""},
    {"send", "End:", "Banner page at end"},
    {"sholdindefinitely", "Hold Indefinitely", ""},
    {"sjob", "Job", ""},
    {"sjobcontrol", "Job Control", ""},
    {"sjobpriority", "Job priority:", ""},
    {"snight1800to0559", "Night (18:00 to 05:59)", ""},
    {"snone", "None", "CUPS Banner page"},
    {"sprintimmediately", "Print Immediately", ""},
    {"sscheduledprinting", "Scheduled printing:", ""},
    {"ssecondshift1600to2359", "Second Shift (16:00 to 23:59)", ""},
    {"ssecret", "Secret", "CUPS Banner page"},
    {"sspecifictime", "Specific Time", ""},
    {"sstandard", "Standard", "CUPS Banner page"},
    {"sstart", "Start:", "Banner page at start"},
    {"sthirdshift0000to0759", "Third Shift (00:00 to 07:59)", ""},
    {"stopsecret", "Top Secret", "CUPS Banner page"},
    {"sunclassified", "Unclassified", "CUPS Banner page"},
    {"sweekendsaturdaytosunday", "Weekend (Saturday to Sunday)", ""},
};

TTabelaRecursos& TabelaQCupsJobWidget() {
    static TTabelaRecursos tabela("qcupsjobwidget", DefinicoesTextosQt(TextosQCupsJobWidget));
    return tabela;
}
const TRegistroRecursos registroQCupsJobWidget(TabelaQCupsJobWidget);

constexpr TTextoQt TextosQFileDialog[] = {
    {"s1filenotfoundpleaseverifythecorrectfilen", "%1\nFile not found.\nPlease verify the correct file name was given.", ""},
    {"s1alreadyexistsdoyouwanttoreplaceit", "%1 already exists.\nDo you want to replace it?", ""},
    {"schoose", "&Choose", ""},
    {"sdelete", "&Delete", ""},
    {"snewfolder", "&New Folder", ""},
    {"sopen", "&Open", ""},
    {"srename", "&Rename", ""},
    {"ssave", "&Save", ""},
    {"sallfiles", "All Files (*)", ""},
    {"saltleft", "Alt+Left", ""},
    {"saltright", "Alt+Right", ""},
    {"saltup", "Alt+Up", ""},
    {"sareyousureyouwanttodelete1", "Are you sure you want to delete '%1'?", ""},
    {"sback", "Back", ""},
    {"schangetodetailviewmode", "Change to detail view mode", ""},
    {"schangetolistviewmode", "Change to list view mode", ""},
    {"screatenewfolder", "Create New Folder", ""},
    {"screateanewfolder", "Create a New Folder", ""},
    {"sdelete2", "Delete", ""},
    {"sdetailview", "Detail View", ""},
    {"sdirectories", "Directories", ""},
    {"sdirectory", "Directory:", ""},
    {"sfilename", "File &name:", ""},
    {"sfiles", "Files", ""},
    {"sfilesoftype", "Files of type:", ""},
    {"sforward", "Forward", ""},
    {"sgoback", "Go back", ""},
    {"sgoforward", "Go forward", ""},
    {"sgototheparentdirectory", "Go to the parent directory", ""},
    {"slistview", "List View", ""},
    {"slistofplacesandbookmarks", "List of places and bookmarks", ""},
    {"slookin", "Look in:", ""},
    {"snewfolder2", "New Folder", ""},
    {"sparentdirectory", "Parent Directory", ""},
    {"sremove", "Remove", ""},
    {"sshow", "Show ", ""},
    {"sshowhiddenfiles", "Show &hidden files", ""},
    {"ssidebar", "Sidebar", ""},
};

TTabelaRecursos& TabelaQFileDialog() {
    static TTabelaRecursos tabela("qfiledialog", DefinicoesTextosQt(TextosQFileDialog));
    return tabela;
}
const TRegistroRecursos registroQFileDialog(TabelaQFileDialog);

constexpr TTextoQt TextosQFileSystemModel[] = {
    {"scomputer", "Computer", ""},
    {"sdatemodified", "Date Modified", ""},
    {"sname", "Name", ""},
    {"ssize", "Size", ""},
    {"stype", "Type", "All other platforms"},
};

TTabelaRecursos& TabelaQFileSystemModel() {
    static TTabelaRecursos tabela("qfilesystemmodel", DefinicoesTextosQt(TextosQFileSystemModel));
    return tabela;
}
const TRegistroRecursos registroQFileSystemModel(TabelaQFileSystemModel);

constexpr TTextoQt TextosQGnomeTheme[] = {
    {"scancel", "&Cancel", ""},
    {"sclose", "&Close", ""},
    {"sok", "&OK", ""},
    {"ssave", "&Save", ""},
    {"sclosewithoutsaving", "Close without Saving", ""},
};

TTabelaRecursos& TabelaQGnomeTheme() {
    static TTabelaRecursos tabela("qgnometheme", DefinicoesTextosQt(TextosQGnomeTheme));
    return tabela;
}
const TRegistroRecursos registroQGnomeTheme(TabelaQGnomeTheme);

constexpr TTextoQt TextosQGuiApplication[] = {
    {"sqtlayoutdirection", "QT_LAYOUT_DIRECTION", "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout."},
};

TTabelaRecursos& TabelaQGuiApplication() {
    static TTabelaRecursos tabela("qguiapplication", DefinicoesTextosQt(TextosQGuiApplication));
    return tabela;
}
const TRegistroRecursos registroQGuiApplication(TabelaQGuiApplication);

constexpr TTextoQt TextosQIODevice[] = {
    {"snosuchfileordirectory", "No such file or directory", ""},
};

TTabelaRecursos& TabelaQIODevice() {
    static TTabelaRecursos tabela("qiodevice", DefinicoesTextosQt(TextosQIODevice));
    return tabela;
}
const TRegistroRecursos registroQIODevice(TabelaQIODevice);

constexpr TTextoQt TextosQLineEdit[] = {
    {"scopy", "&Copy", ""},
    {"spaste", "&Paste", ""},
    {"sredo", "&Redo", ""},
    {"sundo", "&Undo", ""},
    {"scut", "Cu&t", ""},
    {"sdelete", "Delete", ""},
    {"sselectall", "Select All", ""},
};

TTabelaRecursos& TabelaQLineEdit() {
    static TTabelaRecursos tabela("qlineedit", DefinicoesTextosQt(TextosQLineEdit));
    return tabela;
}
const TRegistroRecursos registroQLineEdit(TabelaQLineEdit);

constexpr TTextoQt TextosQPageSetupWidget[] = {
    {"scicerocc", "Cicero (CC)", ""},
    {"scustom", "Custom", ""},
    {"sdidotdd", "Didot (DD)", ""},
    {"sform", "Form", ""},
    {"sheight", "Height:", ""},
    {"sinchesin", "Inches (in)", ""},
    {"slandscape", "Landscape", ""},
    {"smargins", "Margins", ""},
    {"smillimetersmm", "Millimeters (mm)", ""},
    {"sorientation", "Orientation", ""},
    {"spagelayout", "Page Layout", ""},
    {"spageorder", "Page order:", ""},
    {"spagesize", "Page size:", ""},
    {"spagespersheet", "Pages per sheet:", ""},
    {"spaper", "Paper", ""},
    {"spapersource", "Paper source:", ""},
    {"spicap", "Pica (P\xcc""\xb8"")", ""},
    {"spointspt", "Points (pt)", ""},
    {"sportrait", "Portrait", ""},
    {"sreverselandscape", "Reverse landscape", ""},
    {"sreverseportrait", "Reverse portrait", ""},
    {"swidth", "Width:", ""},
    {"sbottommargin", "bottom margin", ""},
    {"sleftmargin", "left margin", ""},
    {"smm", "mm", ""},
    {"srightmargin", "right margin", ""},
    {"stopmargin", "top margin", ""},
};

TTabelaRecursos& TabelaQPageSetupWidget() {
    static TTabelaRecursos tabela("qpagesetupwidget", DefinicoesTextosQt(TextosQPageSetupWidget));
    return tabela;
}
const TRegistroRecursos registroQPageSetupWidget(TabelaQPageSetupWidget);

constexpr TTextoQt TextosQPageSize[] = {
    {"s1x2in", "%1 x %2 in", ""},
    {"sa0", "A0", ""},
    {"sa1", "A1", ""},
    {"sa10", "A10", ""},
    {"sa2", "A2", ""},
    {"sa3", "A3", ""},
    {"sa3extra", "A3 Extra", ""},
    {"sa4", "A4", ""},
    {"sa4extra", "A4 Extra", ""},
    {"sa4plus", "A4 Plus", ""},
    {"sa4small", "A4 Small", ""},
    {"sa5", "A5", ""},
    {"sa5extra", "A5 Extra", ""},
    {"sa6", "A6", ""},
    {"sa7", "A7", ""},
    {"sa8", "A8", ""},
    {"sa9", "A9", ""},
    {"sansic", "ANSI C", ""},
    {"sansid", "ANSI D", ""},
    {"sansie", "ANSI E", ""},
    {"sarchitecta", "Architect A", ""},
    {"sarchitectb", "Architect B", ""},
    {"sarchitectc", "Architect C", ""},
    {"sarchitectd", "Architect D", ""},
    {"sarchitecte", "Architect E", ""},
    {"sb0", "B0", ""},
    {"sb1", "B1", ""},
    {"sb10", "B10", ""},
    {"sb2", "B2", ""},
    {"sb3", "B3", ""},
    {"sb4", "B4", ""},
    {"sb5", "B5", ""},
    {"sb5extra", "B5 Extra", ""},
    {"sb6", "B6", ""},
    {"sb7", "B7", ""},
    {"sb8", "B8", ""},
    {"sb9", "B9", ""},
    {"scustom1mmx2mm", "Custom (%1mm x %2mm)", ""},
    {"sdoublepostcard", "Double Postcard", ""},
    {"senvelopeb4", "Envelope B4", ""},
    {"senvelopeb5", "Envelope B5", ""},
    {"senvelopeb6", "Envelope B6", ""},
    {"senvelopec0", "Envelope C0", ""},
    {"senvelopec1", "Envelope C1", ""},
    {"senvelopec2", "Envelope C2", ""},
    {"senvelopec3", "Envelope C3", ""},
    {"senvelopec4", "Envelope C4", ""},
    {"senvelopec5", "Envelope C5", ""},
    {"senvelopec6", "Envelope C6", ""},
    {"senvelopec65", "Envelope C65", ""},
    {"senvelopec7", "Envelope C7", ""},
    {"senvelopechou3", "Envelope Chou 3", ""},
    {"senvelopechou4", "Envelope Chou 4", ""},
    {"senvelopedl", "Envelope DL", ""},
    {"senvelopeinvite", "Envelope Invite", ""},
    {"senvelopeitalian", "Envelope Italian", ""},
    {"senvelopekaku2", "Envelope Kaku 2", ""},
    {"senvelopekaku3", "Envelope Kaku 3", ""},
    {"senvelopemonarch", "Envelope Monarch", ""},
    {"senvelopeprc1", "Envelope PRC 1", ""},
    {"senvelopeprc10", "Envelope PRC 10", ""},
    {"senvelopeprc2", "Envelope PRC 2", ""},
    {"senvelopeprc3", "Envelope PRC 3", ""},
    {"senvelopeprc4", "Envelope PRC 4", ""},
    {"senvelopeprc5", "Envelope PRC 5", ""},
    {"senvelopeprc6", "Envelope PRC 6", ""},
    {"senvelopeprc7", "Envelope PRC 7", ""},
    {"senvelopeprc8", "Envelope PRC 8", ""},
    {"senvelopeprc9", "Envelope PRC 9", ""},
    {"senvelopepersonal", "Envelope Personal", ""},
    {"senvelopeus10", "Envelope US 10", ""},
    {"senvelopeus11", "Envelope US 11", ""},
    {"senvelopeus12", "Envelope US 12", ""},
    {"senvelopeus14", "Envelope US 14", ""},
    {"senvelopeus9", "Envelope US 9", ""},
    {"sexecutive725x105in", "Executive (7.25 x 10.5 in)", ""},
    {"sexecutive75x10in", "Executive (7.5 x 10 in)", ""},
    {"sfanfoldgerman85x12in", "Fan-fold German (8.5 x 12 in)", ""},
    {"sfanfoldgermanlegal85x13in", "Fan-fold German Legal (8.5 x 13 in)", ""},
    {"sfanfoldus14875x11in", "Fan-fold US (14.875 x 11 in)", ""},
    {"sfolio827x13in", "Folio (8.27 x 13 in)", ""},
    {"sjisb0", "JIS B0", ""},
    {"sjisb1", "JIS B1", ""},
    {"sjisb10", "JIS B10", ""},
    {"sjisb2", "JIS B2", ""},
    {"sjisb3", "JIS B3", ""},
    {"sjisb4", "JIS B4", ""},
    {"sjisb5", "JIS B5", ""},
    {"sjisb6", "JIS B6", ""},
    {"sjisb7", "JIS B7", ""},
    {"sjisb8", "JIS B8", ""},
    {"sjisb9", "JIS B9", ""},
    {"sledgeransib", "Ledger / ANSI B", ""},
    {"slegal", "Legal", ""},
    {"slegalextra", "Legal Extra", ""},
    {"sletteransia", "Letter / ANSI A", ""},
    {"sletterextra", "Letter Extra", ""},
    {"sletterplus", "Letter Plus", ""},
    {"slettersmall", "Letter Small", ""},
    {"snote", "Note", ""},
    {"sprc16k", "PRC 16K", ""},
    {"sprc32k", "PRC 32K", ""},
    {"sprc32kbig", "PRC 32K Big", ""},
    {"spostcard", "Postcard", ""},
    {"squarto", "Quarto", ""},
    {"sstatement", "Statement", ""},
    {"ssupera", "Super A", ""},
    {"ssuperb", "Super B", ""},
    {"stabloidansib", "Tabloid / ANSI B", ""},
    {"stabloidextra", "Tabloid Extra", ""},
};

TTabelaRecursos& TabelaQPageSize() {
    static TTabelaRecursos tabela("qpagesize", DefinicoesTextosQt(TextosQPageSize));
    return tabela;
}
const TRegistroRecursos registroQPageSize(TabelaQPageSize);

constexpr TTextoQt TextosQPlatformTheme[] = {
    {"sno", "&No", ""},
    {"syes", "&Yes", ""},
    {"sabort", "Abort", ""},
    {"sapply", "Apply", ""},
    {"scancel", "Cancel", ""},
    {"sclose", "Close", ""},
    {"sdiscard", "Discard", ""},
    {"shelp", "Help", ""},
    {"signore", "Ignore", ""},
    {"snotoall", "N&o to All", ""},
    {"sok", "OK", ""},
    {"sopen", "Open", ""},
    {"sreset", "Reset", ""},
    {"srestoredefaults", "Restore Defaults", ""},
    {"sretry", "Retry", ""},
    {"ssave", "Save", ""},
    {"ssaveall", "Save All", ""},
    {"syestoall", "Yes to &All", ""},
};

TTabelaRecursos& TabelaQPlatformTheme() {
    static TTabelaRecursos tabela("qplatformtheme", DefinicoesTextosQt(TextosQPlatformTheme));
    return tabela;
}
const TRegistroRecursos registroQPlatformTheme(TabelaQPlatformTheme);

constexpr TTextoQt TextosQPrintDialog[] = {
    {"s1alreadyexistsdoyouwanttooverwriteit", "%1 already exists.\nDo you want to overwrite it?", ""},
    {"s1doesnotfollowthecorrectsyntaxpleaseuset", "%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and make sure ranges do not intersect with each other.", ""},
    {"s1isadirectorypleasechooseadifferentfilen", "%1 is a directory.\nPlease choose a different file name.", ""},
    {"soptions", "&Options <<", ""},
    {"soptions2", "&Options >>", ""},
    {"sprint", "&Print", ""},
    {"s11x1", "1 (1x1)", ""},
    {"s164x4", "16 (4x4)", ""},
    {"s22x1", "2 (2x1)", ""},
    {"s42x2", "4 (2x2)", ""},
    {"s62x3", "6 (2x3)", ""},
    {"s93x3", "9 (3x3)", ""},
    {"sallpages", "All Pages", ""},
    {"sbottomtotoplefttoright", "Bottom to Top, Left to Right", ""},
    {"sbottomtotoprighttoleft", "Bottom to Top, Right to Left", ""},
    {"sevenpages", "Even Pages", ""},
    {"sfile1isnotwritablepleasechooseadifferent", "File %1 is not writable.\nPlease choose a different file name.", ""},
    {"sinvalidpagesdefinition", "Invalid Pages Definition", ""},
    {"slefttorightbottomtotop", "Left to Right, Bottom to Top", ""},
    {"slefttorighttoptobottom", "Left to Right, Top to Bottom", ""},
    {"slocalfile", "Local file", ""},
    {"soddpages", "Odd Pages", ""},
    {"sprint2", "Print", ""},
    {"sprinttofile", "Print To File ...", ""},
    {"sprinttofilepdf", "Print to File (PDF)", ""},
    {"srighttoleftbottomtotop", "Right to Left, Bottom to Top", ""},
    {"srighttolefttoptobottom", "Right to Left, Top to Bottom", ""},
    {"stoptobottomlefttoright", "Top to Bottom, Left to Right", ""},
    {"stoptobottomrighttoleft", "Top to Bottom, Right to Left", ""},
    {"swritepdffile", "Write PDF file", ""},
};

TTabelaRecursos& TabelaQPrintDialog() {
    static TTabelaRecursos tabela("qprintdialog", DefinicoesTextosQt(TextosQPrintDialog));
    return tabela;
}
const TRegistroRecursos registroQPrintDialog(TabelaQPrintDialog);

constexpr TTextoQt TextosQPrintPreviewDialog[] = {
    {"s1", "%1%", ""},
    {"sfirstpage", "First page", ""},
    {"sfitpage", "Fit page", ""},
    {"sfitwidth", "Fit width", ""},
    {"slandscape", "Landscape", ""},
    {"slastpage", "Last page", ""},
    {"snextpage", "Next page", ""},
    {"spagesetup", "Page setup", ""},
    {"sportrait", "Portrait", ""},
    {"spreviouspage", "Previous page", ""},
    {"sprint", "Print", ""},
    {"sprintpreview", "Print Preview", ""},
    {"sshowfacingpages", "Show facing pages", ""},
    {"sshowoverviewofallpages", "Show overview of all pages", ""},
    {"sshowsinglepage", "Show single page", ""},
    {"szoomin", "Zoom in", ""},
    {"szoomout", "Zoom out", ""},
};

TTabelaRecursos& TabelaQPrintPreviewDialog() {
    static TTabelaRecursos tabela("qprintpreviewdialog", DefinicoesTextosQt(TextosQPrintPreviewDialog));
    return tabela;
}
const TRegistroRecursos registroQPrintPreviewDialog(TabelaQPrintPreviewDialog);

constexpr TTextoQt TextosQPrintPropertiesDialog[] = {
    {"sjoboptions", "Job Options", ""},
    {"sprinterproperties", "Printer Properties", ""},
};

TTabelaRecursos& TabelaQPrintPropertiesDialog() {
    static TTabelaRecursos tabela("qprintpropertiesdialog", DefinicoesTextosQt(TextosQPrintPropertiesDialog));
    return tabela;
}
const TRegistroRecursos registroQPrintPropertiesDialog(TabelaQPrintPropertiesDialog);

constexpr TTextoQt TextosQPrintPropertiesWidget[] = {
    {"sadvanced", "Advanced", ""},
    {"sform", "Form", ""},
    {"spage", "Page", ""},
    {"sthereareconflictsinsomeoptionspleasefixt", "There are conflicts in some options. Please fix them.", ""},
};

TTabelaRecursos& TabelaQPrintPropertiesWidget() {
    static TTabelaRecursos tabela("qprintpropertieswidget", DefinicoesTextosQt(TextosQPrintPropertiesWidget));
    return tabela;
}
const TRegistroRecursos registroQPrintPropertiesWidget(TabelaQPrintPropertiesWidget);

constexpr TTextoQt TextosQPrintSettingsOutput[] = {
    {"scollate", "Collate", ""},
    {"scolor", "Color", ""},
    {"scolormode", "Color Mode", ""},
    {"scopies", "Copies", ""},
    {"scopies2", "Copies:", ""},
    {"scurrentpage", "Current Page", ""},
    {"sdoublesidedprinting", "Double Sided Printing", ""},
    {"sform", "Form", ""},
    {"sgrayscale", "Grayscale", ""},
    {"slongsidebinding", "Long side binding", ""},
    {"soff", "Off", ""},
    {"soptions", "Options", ""},
    {"soutputsettings", "Output Settings", ""},
    {"spageset", "Page Set:", ""},
    {"spages", "Pages", ""},
    {"spagesfrom", "Pages from", ""},
    {"sprintall", "Print all", ""},
    {"sprintrange", "Print range", ""},
    {"sreverse", "Reverse", ""},
    {"sselection", "Selection", ""},
    {"sshortsidebinding", "Short side binding", ""},
    {"sspecifypagesorrangesseparatedbycommasran", "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.", ""},
    {"sto", "to", ""},
};

TTabelaRecursos& TabelaQPrintSettingsOutput() {
    static TTabelaRecursos tabela("qprintsettingsoutput", DefinicoesTextosQt(TextosQPrintSettingsOutput));
    return tabela;
}
const TRegistroRecursos registroQPrintSettingsOutput(TabelaQPrintSettingsOutput);

constexpr TTextoQt TextosQPrintWidget[] = {
    {"sname", "&Name:", ""},
    {"stexto", "...", ""},
    {"sform", "Form", ""},
    {"slocation", "Location:", ""},
    {"soutputfile", "Output &file:", ""},
    {"sproperties", "P&roperties", ""},
    {"spreview", "Preview", ""},
    {"sprinter", "Printer", ""},
    {"stype", "Type:", ""},
};

TTabelaRecursos& TabelaQPrintWidget() {
    static TTabelaRecursos tabela("qprintwidget", DefinicoesTextosQt(TextosQPrintWidget));
    return tabela;
}
const TRegistroRecursos registroQPrintWidget(TabelaQPrintWidget);

constexpr TTextoQt TextosQShortcut[] = {
    {"stexto", "+", ""},
    {"salt", "Alt", ""},
    {"sbackspace", "Backspace", ""},
    {"sbacktab", "Backtab", ""},
    {"sctrl", "Ctrl", ""},
    {"sdel", "Del", ""},
    {"send", "End", ""},
    {"senter", "Enter", ""},
    {"sesc", "Esc", ""},
    {"shome", "Home", ""},
    {"sins", "Ins", ""},
    {"sleft", "Left", ""},
    {"smeta", "Meta", ""},
    {"snum", "Num", ""},
    {"spause", "Pause", ""},
    {"sprint", "Print", ""},
    {"sreturn", "Return", ""},
    {"sright", "Right", ""},
    {"sshift", "Shift", ""},
    {"sspace", "Space", ""},
    {"ssysreq", "SysReq", ""},
    {"stab", "Tab", ""},
    {"sup", "Up", ""},
};

TTabelaRecursos& TabelaQShortcut() {
    static TTabelaRecursos tabela("qshortcut", DefinicoesTextosQt(TextosQShortcut));
    return tabela;
}
const TRegistroRecursos registroQShortcut(TabelaQShortcut);

constexpr TTextoQt TextosQTabBar[] = {
    {"sscrollleft", "Scroll Left", ""},
    {"sscrollright", "Scroll Right", ""},
};

TTabelaRecursos& TabelaQTabBar() {
    static TTabelaRecursos tabela("qtabbar", DefinicoesTextosQt(TextosQTabBar));
    return tabela;
}
const TRegistroRecursos registroQTabBar(TabelaQTabBar);

constexpr TTextoQt TextosQWidgetTextControl[] = {
    {"scopy", "&Copy", ""},
    {"spaste", "&Paste", ""},
    {"sredo", "&Redo", ""},
    {"sundo", "&Undo", ""},
    {"scut", "Cu&t", ""},
    {"sdelete", "Delete", ""},
    {"sselectall", "Select All", ""},
};

TTabelaRecursos& TabelaQWidgetTextControl() {
    static TTabelaRecursos tabela("qwidgettextcontrol", DefinicoesTextosQt(TextosQWidgetTextControl));
    return tabela;
}
const TRegistroRecursos registroQWidgetTextControl(TabelaQWidgetTextControl);

constexpr TContextoQt Contextos[] = {
    {"QAbstractFileIconProvider", TabelaQAbstractFileIconProvider, TextosQAbstractFileIconProvider},
    {"QAbstractSpinBox", TabelaQAbstractSpinBox, TextosQAbstractSpinBox},
    {"QCupsJobWidget", TabelaQCupsJobWidget, TextosQCupsJobWidget},
    {"QFileDialog", TabelaQFileDialog, TextosQFileDialog},
    {"QFileSystemModel", TabelaQFileSystemModel, TextosQFileSystemModel},
    {"QGnomeTheme", TabelaQGnomeTheme, TextosQGnomeTheme},
    {"QGuiApplication", TabelaQGuiApplication, TextosQGuiApplication},
    {"QIODevice", TabelaQIODevice, TextosQIODevice},
    {"QLineEdit", TabelaQLineEdit, TextosQLineEdit},
    {"QPageSetupWidget", TabelaQPageSetupWidget, TextosQPageSetupWidget},
    {"QPageSize", TabelaQPageSize, TextosQPageSize},
    {"QPlatformTheme", TabelaQPlatformTheme, TextosQPlatformTheme},
    {"QPrintDialog", TabelaQPrintDialog, TextosQPrintDialog},
    {"QPrintPreviewDialog", TabelaQPrintPreviewDialog, TextosQPrintPreviewDialog},
    {"QPrintPropertiesDialog", TabelaQPrintPropertiesDialog, TextosQPrintPropertiesDialog},
    {"QPrintPropertiesWidget", TabelaQPrintPropertiesWidget, TextosQPrintPropertiesWidget},
    {"QPrintSettingsOutput", TabelaQPrintSettingsOutput, TextosQPrintSettingsOutput},
    {"QPrintWidget", TabelaQPrintWidget, TextosQPrintWidget},
    {"QShortcut", TabelaQShortcut, TextosQShortcut},
    {"QTabBar", TabelaQTabBar, TextosQTabBar},
    {"QWidgetTextControl", TabelaQWidgetTextControl, TextosQWidgetTextControl},
};

} // namespace

std::span<const TContextoQt> ContextosQt() { return Contextos; }
