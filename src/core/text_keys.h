#pragma once

namespace morvel {

/// The texts of the language file; a value is the text's four-digit key in section [Strings].
/// "Status" names a screen in the office's status bar. "Before" and "After" are the pieces of a
/// sentence around a value; the caller puts the blanks between them.
enum class Text {
    // Shared by several screens and documents
    OperatorLabel = 157,
    CustomerDiscountLine = 513, // the rate and "%" follow
    CounterOrder = 566,
    TakeAwayOrder = 567,
    ExportDoneBeforePath = 229, // "Ihre Daten wurden erfolgreich in"
    ExportDoneAfterPath = 230,  // "exportiert."

    // Order screen
    TableOverviewCaption = 478,
    ExitQuestion = 479,
    ExitTitle = 480,
    RemoveCustomerQuestion = 487,
    RemoveCustomerTitle = 488,
    NewTakeAwayCaption = 491,
    DisplayTotalLabel = 508, // on the customer display
    OrderColumnArticle = 515,
    OrderColumnQuantity = 516,
    OrderColumnAmount = 517,

    // Rights prompts
    LineDetailsPasswordPrompt = 52,
    LineDetailsRightMissing = 53,
    RightsPasswordPrompt = 481,
    RightsPasswordWrong = 482,

    // Table transfer and reservations
    DeleteReservationQuestion = 494,
    DeleteReservationTitle = 495,
    TransferTable = 497, // a heading, and the word before a table's number
    TransferColumnLevel = 498,
    TransferColumnLevelTable = 499,
    TransferColumnOrder = 500,
    TransferCounterOrder = 501,
    TransferTakeAwayOrder = 502,
    TransferOtherOrder = 503,
    ReservationColumnTable = 518,

    // Lists of open orders
    OpenOrdersColumnArea = 66,
    OpenOrdersColumnTable = 67,
    OpenOrdersColumnTotal = 68,
    OpenOrdersColumnOperator = 69,

    // Invoice search
    SearchColumnNumber = 519,
    SearchColumnDate = 520,
    SearchColumnTotal = 521,
    FoundBillNumber = 522,
    FoundBillDate = 523,
    FoundBillTime = 524,
    FoundBillTotal = 525,
    FoundBillPayment = 526,
    NoBillFoundLine1 = 527,        // "Zu dieser Suche wurde"
    NoBillFoundLine2 = 528,        // "keine Rechnung gefunden."
    UnknownBillBeforeNumber = 534, // "Die Rechnung Nr."
    UnknownBillAfterNumber = 535,  // "wurde nicht gefunden."
    PrintCancellationQuestion = 529,
    PrintCancellationTitle = 530,

    // Cash movements and closing on the register
    CashBookedBeforeKind = 483, // "Die"
    CashBookedAfterKind = 484,  // "wurde erfolgreich gebucht."
    Deposit = 485,
    OperatorMonthTitle = 489,
    OperatorMonthBeforeName = 490, // "für"
    ClosingDone = 496,
    XReportTitle = 506,

    // Receipts, slips and talons
    KitchenSlipTitle = 492,
    CounterSlipTitle = 493,
    PrintListColumnArticle = 510,
    PrintListColumnQuantity = 511,
    PrintListColumnAmount = 512,
    CancellationReceiptTitle = 531,
    ReceiptSubtotal = 545, // also the total of the interim bill
    ReceiptVatHeading = 546,
    ReceiptTotal = 547,
    ReceiptPayment = 548,
    ReceiptSurcharge = 549,
    ReceiptDate = 550,
    TalonTitle = 551,
    SlipDate = 552,
    ReceiptNumber = 564,

    // The field words of the item formulas; saved formulas spell them this way
    FormulaPlu = 553,
    FormulaArticle = 554,
    FormulaPrice = 555,
    FormulaVat = 556,
    FormulaQuantity = 557,
    FormulaAmount = 558,

    // Rows of the revenue reports; the receipt printer cuts a label at 28 characters
    StartPageVatShare = 102, // "davon MwSt. "
    BlockVoidGross = 103,
    BlockVoidVat = 104,
    FreeItems = 105,
    Tips = 106,
    CustomerDiscount = 107,
    CategoriesGross = 108,
    CategoriesNet = 109,
    CategoriesVat = 110,
    PeriodFrom = 111,
    PeriodTo = 112,
    SalesGross = 113,
    GrossShare = 114, // the rate and "%: " follow
    SalesNet = 115,
    SalesVat = 116,
    VatShare = 117, // alone, or before the rate and "%: "
    VoidGross = 120,
    VoidVat = 121,
    VoidQuantity = 122,
    BillCount = 123,
    ItemCount = 124,
    DepositCount = 125,
    DepositSum = 126,
    WithdrawalCount = 127,
    WithdrawalSum = 128,
    CashBalance = 129,
    ArticleDiscountTotal = 158,
    SubtotalDiscountTotal = 159,
    CustomerDiscountTotal = 160,
    TipsTotal = 576,

    // Z report
    ZReportNumber = 569,
    ZReportFrom = 570,
    ZReportTo = 571,
    ZReportCategories = 572,
    ZReportMadeBy = 573,
    ZReportDate = 574,
    ZReportTime = 575,

    // Monthly revenue
    MonthReportTitle = 302,
    MonthReportStatus = 303,
    MonthReportMonth = 304,
    MonthReportFrom = 305,
    MonthReportTo = 306,
    MonthReportCategories = 307,
    MonthReportDate = 308,
    MonthReportTime = 309,
    MonthWithoutCategories = 577,
    MonthWithCategories = 578,

    // Office start page
    CalendarWeek = 130, // directly behind "50."
    StartTotalsTitle = 131,
    StartCategoriesTitle = 132,
    DaysChartTitle = 133, // the first date follows
    DaysChartTotal = 134,
    DaysChartFood = 135,
    DaysChartDrinks = 136,
    OperatorChartTitle = 137,

    // Operator report
    OperatorReportAllOperators = 153,
    OperatorReportStatus = 154,
    OperatorReportTitle = 155,
    OperatorReportCategoriesTitle = 156,

    // Closing journal
    ClosingsFileName = 436,
    ClosingsExportedBeforePath = 437, // "Ihre Daten wurden erfolgreich in"
    ClosingsExportedAfterPath = 438,  // "exportiert."
    ClosingsCsvNumber = 439,
    ClosingsCsvFrom = 440,
    ClosingsCsvTo = 441,
    ClosingsCsvOperatorCode = 442,
    ClosingsCsvOperatorName = 443,
    ClosingsCsvBillCount = 444,
    ClosingsCsvItemCount = 445,
    ClosingsCsvDepositCount = 446,
    ClosingsCsvDepositSum = 447,
    ClosingsCsvWithdrawalCount = 448,
    ClosingsCsvWithdrawalSum = 449,
    ClosingsCsvVoidQuantity = 450,
    ClosingsCsvVoidGross = 451,
    ClosingsCsvVoidVat = 452,
    ClosingsCsvGross = 453,
    ClosingsCsvVat = 454,
    ClosingsCsvCashGross = 455,
    ClosingsCsvCashVat = 456,
    ClosingsCsvCardGross = 457,
    ClosingsCsvCardVat = 458,
    ClosingsCsvCustomerDiscount = 459,
    ClosingsStatus = 460,
    ClosingsColumnNumber = 461,
    ClosingsColumnDate = 462,
    ClosingsColumnGross = 463,
    ClosingsNone = 464,

    // Sales statistics
    SalesTitleFrom = 422,        // "Umsatz nach Stunden von"
    SalesSecondTitleFrom = 423,  // "Umsatz nach Tagen von"
    SalesTitleMonth = 424,       // "Umsatz nach Stunden im"
    SalesSecondTitleMonth = 425, // "Umsatz nach Tagen im"
    SalesTitleTo = 426,          // "bis"
    SalesAllOperators = 427,
    SalesColumnPlu = 428,
    SalesColumnArticle = 429,
    SalesColumnQuantity = 430,
    SalesColumnAmount = 431,
    SalesColumnShare = 432,
    SalesStatus = 433,
    SalesPrintTitleFrom = 434,  // "Verkaufsstatistik von"
    SalesPrintTitleMonth = 435, // "Verkaufsstatistik für"

    // Article report
    ArticleReportAllOperators = 188,
    ArticleReportStatus = 189,
    ArticleReportColumnPlu = 190,
    ArticleReportColumnName = 191,
    ArticleReportColumnPrice = 192,
    ArticleReportColumnSold = 193,
    ArticleReportColumnSoldAmount = 194,
    ArticleReportColumnVoided = 195,
    ArticleReportColumnVoidedAmount = 196,
    ArticleReportNone = 197,
    ArticleReportClosingTitle = 198,
    ArticleReportClosingFrom = 199,
    ArticleReportClosingTo = 200,
    ArticleReportPeriodTitle = 201,
    ArticleReportPeriodTo = 202,

    // Cash journal
    CashJournalAllOperators = 225,
    CashJournalStatus = 226,
    CashJournalTitleFrom = 227, // "Kassenjournal von"
    CashJournalTitleTo = 228,   // "bis"

    // Table report and level statistics
    TableReportAllOperators = 410,
    TableReportStatus = 411,
    TableReportExportedBeforePath = 412, // "Ihre Daten wurden erfolgreich in"
    TableReportExportedAfterPath = 413,  // "exportiert."
    TableReportColumnLevel = 414,
    TableReportColumnTable = 415,
    TableReportColumnRevenue = 416,
    TableReportColumnFoodRevenue = 417,
    TableReportColumnDrinksRevenue = 418,
    TableReportColumnQuantity = 419,
    TableReportColumnFoodQuantity = 420,
    TableReportColumnDrinksQuantity = 421,

    // Customers at the register
    RegisterCustomerNumberTaken = 59,
    RegisterCustomerCardTaken = 60,
    CustomerInfoBirthday = 61,
    CustomerInfoBillCount = 62,
    CustomerInfoLastBill = 63,
    CustomerInfoTurnover = 64,

    // Customer list and records
    CustomerListStatus = 231,
    CustomerColumnNumber = 232,
    CustomerColumnName = 233,
    CustomerColumnDiscount = 234,
    CustomerColumnTurnover = 235,
    CustomerColumnBillCount = 236,
    CustomerCountOne = 237,
    CustomerCountMany = 238,
    CustomerNumberTaken = 310,
    CustomerCardTaken = 311,
    CustomerSaved = 312,
    CustomerEditorStatus = 313,
    DeleteCustomerQuestion = 314,
    DeleteCustomerTitle = 315,
    CustomerBillsColumnDate = 316,
    CustomerBillsColumnNumber = 317,
    CustomerBillsColumnAmount = 318,
    CustomerBillsTotal = 319,
    CustomerBillsTitle = 559,
    CustomerBillsFrom = 560,
    CustomerBillsTo = 561,
    CustomerBillsCustomer = 562, // last title line, before the number and the name

    // Article catalogue
    PluTakenBeforeNumber = 248, // "Die PLU"
    PluTakenAfterNumber = 249,  // "ist bereits vergeben. Bitte wählen Sie eine andere."
    AuditNewArticle = 250,      // "Neuer Artikel:"
    AuditArticlePlu = 251,      // "| PLU:"
    AuditArticlePrice = 252,    // "| Preis:"
    AuditChangedArticle = 253,  // "Artikel ändern:"
    ChooseCategoryEntry = 254,
    CatalogueBeforeCount = 255, // "Insgesamt:"
    CatalogueAfterCount = 256,  // "Artikel"
    ArticleColumnPlu = 273,
    ArticleColumnName = 274,
    ArticleColumnPrice = 275,
    ArticleColumnVat = 276,
    ArticleColumnHappyHourPrice = 277,
    ArticleColumnSideDish = 278,
    ArticleHasSideDish = 279,
    ArticleHasNoSideDish = 280,
    CategoryBeforeCount = 281, // "In der Warengruppe:"
    CategoryAfterCount = 282,  // "Artikel"
    FoundArticleColumnCategory = 283,
    FoundArticleColumnPlu = 284,
    FoundArticleColumnName = 285,
    FoundArticleColumnPrice = 286,
    FoundArticleColumnHappyHourPrice = 287,
    FoundArticleColumnVat = 288,
    FoundArticleColumnSideDish = 289,
    FoundArticlesBeforeCount = 290, // "Gefunden:"
    FoundArticlesAfterCount = 291,  // "Artikel"

    // Copying, moving and deleting articles and categories
    DuplicateArticleQuestion = 239,
    DuplicateOrMoveTitle = 240,
    CopyQuestionBeforeCount = 242,  // "Wollen Sie"
    CopyQuestionBeforeTarget = 243, // "Artikel in die Warengruppe"
    CopyQuestionAfterTarget = 244,  // "kopieren?"
    CopyArticlesTitle = 245,
    CopiedBeforeTarget = 246, // "Artikel in die Warengruppe"
    CopiedAfterTarget = 247,  // "kopiert."
    Warning = 257,
    DeleteAllArticlesQuestion = 258,
    DeleteArticlesTitle = 259,
    DeleteArticlesBeforeCount = 261, // "Wollen Sie wirklich"
    DeleteArticlesAfterCount = 262,  // "Artikel löschen?"
    DeleteCategoryLine1 = 264,       // "Mit der Warengruppe werden auch alle ihre Artikel gelöscht."
    DeleteCategoryLine2 = 265,       // "Wollen Sie die Warengruppe wirklich löschen?"
    DeleteCategoryTitle = 266,
    MoveQuestionBeforeCount = 268,  // "Wollen Sie"
    MoveQuestionBeforeTarget = 269, // "Artikel in die Warengruppe"
    MoveQuestionAfterTarget = 270,  // "verschieben?"
    MovedBeforeTarget = 271,        // "Artikel in die Warengruppe"
    MovedAfterTarget = 272,         // "verschoben."
    DropBeforeSource = 294,         // "Artikel aus der Warengruppe"
    DropBeforeTarget = 295,         // "kopieren oder verschieben nach"
    DropTitle = 296,
    DropCopy = 297,
    DropMove = 298,
    DropCancel = 299,
    DropCopiedBeforeTarget = 300, // "Artikel in die Warengruppe"
    DropCopiedAfterTarget = 301,  // "kopiert."

    // Article import
    ImportColumnPlu = 164,
    ImportColumnName = 165,
    ImportColumnPrice = 166,
    ImportColumnHappyHourPrice = 167,
    ImportColumnVat = 168,
    ImportFileContains = 169,
    ImportFileColumns = 170,
    ImportFileLines = 171,
    ImportCategoryMissing = 214,
    ImportQuestion = 215, // between the count and the category
    ImportTitle = 216,
    ImportProgressBeforeCount = 217, // "Insgesamt:"
    ImportProgressAfterCount = 218,  // "Artikel"
    ImportCategoryInvalid = 219,
    AuditImportedArticle = 220, // "Import Artikel:"
    AuditImportedPlu = 221,     // " | PLU:"
    AuditImportedPrice = 222,   // for the button and for a drop alike
    ImportStatus = 223,
    ImportDropQuestion = 224,

    // Article export
    ExportColumnPlu = 172,
    ExportColumnName = 173,
    ExportColumnPrice = 174,
    ExportColumnHappyHourPrice = 175,
    ExportColumnVat = 176,
    ExportColumnCategory = 177,
    ExportBeforeCount = 178,          // "Insgesamt:"
    ExportAfterCount = 179,           // "Artikel"
    ArticlesExportedBeforePath = 180, // "Die Artikel wurden erfolgreich in"
    ArticlesExportedAfterPath = 181,  // "exportiert."
    ExportAllArticles = 182,
    ExportNothingTicked = 565,

    // Ingredients, side dishes and happy hour
    SideDishesStatus = 161,
    DeleteSideDishQuestion = 162,
    DeleteSideDishTitle = 163,
    HappyHourStatus = 211,
    DeleteHappyHourQuestion = 212,
    DeleteHappyHourTitle = 213,
    DeleteIngredientQuestion = 465,
    DeleteIngredientTitle = 466,
    IngredientsStatus = 467,
    IngredientsStatusFood = 468,
    IngredientsStatusDrinks = 469,
    IngredientColumnNumber = 470,
    IngredientColumnName = 471,
    IngredientColumnPrice1 = 472,
    IngredientColumnPrice2 = 473,
    IngredientColumnPrice3 = 474,
    IngredientColumnPrice4 = 475,

    // Staff and rights
    RightDenied = 320,
    RightGranted = 321,
    StaffColumnName = 323,
    StaffColumnLogin = 324,
    StaffColumnVoidBill = 325,         // right 1
    StaffColumnClosing = 326,          // right 2
    StaffColumnHappyHour = 327,        // right 3
    StaffColumnArticles = 328,         // right 4
    StaffColumnSettings = 329,         // right 5
    StaffColumnCashMovements = 330,    // right 6
    StaffColumnCustomers = 331,        // right 8
    StaffColumnOffice = 332,           // right 7
    StaffColumnVouchers = 333,         // right 9
    StaffColumnImmediateVoid = 579,    // right 10
    StaffColumnVoidAfterSending = 580, // right 11
    DeleteOperatorQuestion = 334,
    DeleteOperatorTitle = 335,
    AuditOperator = 336,        // the number follows, then one of the next two
    AuditOperatorDeleted = 337, // "gelöscht"
    AuditOperatorChanged = 339, // "geändert"
    FirstOperatorNotDeletable = 338,
    OperatorSaved = 340,
    AuditNewOperator = 341, // "Neuer Bediener angelegt"
    FirstOperatorKeepsRights = 539,

    // Tables and floor plans
    TableGridStatus = 393,
    TableGridBeforeLimit = 394, // "Maximal"
    TableGridAfterLimit = 395,  // "Tische"
    TableGridSaved = 396,
    LevelMissing = 401,
    DeleteLevelQuestion = 402,
    DeleteLevelTitle = 403,
    LevelPictureFilter = 404,    // a name filter of the file dialog
    TableNameMissingLine1 = 405, // "Mindestens ein Tisch hat noch keinen Namen."
    TableNameMissingLine2 = 406, // "Geben Sie jedem Tisch einen Namen und speichern Sie erneut!"
    LevelNameMissing = 407,
    FloorPlanStatus = 409,

    // Company data and special characters
    AuditCompanySaved = 352, // "Einstellungen - Firmendaten speichern"
    CompanySaved = 353,
    CompanyStatus = 354,
    DeleteCharacterQuestion = 378,
    DeleteCharacterTitle = 379,
    SpecialCharactersStatus = 380,
    CodeTablePrinterUnknown = 381,

    // Receipt layout and its test print
    LayoutSaved = 342,
    AuditLayoutSaved = 343, // "Einstellungen - Bon-Layout speichern"
    LayoutStatus = 344,
    TestPrinterMissing = 345,
    TestPrinterUnknown = 346,
    TestReceiptNumber = 347,
    TestReceiptTotal = 348,
    TestReceiptVatHeading = 349,
    TestReceiptDate = 350,
    TestReceiptOperator = 351,

    // Devices and their profiles
    DisplayProfileNameMissing = 54,
    PrinterProfileNameMissing = 70,
    NoLogo = 71,
    PrinterRoleSaved = 72,
    DevicesSaved = 203,
    DefaultPrinterSet = 206, // behind the printer's name
    DefaultPrinterNotSet = 207,
    DevicesStatus = 208,
    DevicePrinterUnknown = 209,
    DevicePrinterMissing = 210,
};

} // namespace morvel
