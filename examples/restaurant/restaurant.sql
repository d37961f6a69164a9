-- The sample restaurant "Gasthaus zur Linde", for a database that holds only its default rows.
-- Every statement runs on SQLite and PostgreSQL and ends with ";" at the end of a line.
-- Keys are left to the database. Colours are blue-green-red numbers.

-- Categories: slots 1 to 23 are food, 24 to 46 the counter.
UPDATE tbl_kategorien SET Catname = 'Vorspeisen', Catcolor = '6997225' WHERE ID = 1;
UPDATE tbl_kategorien SET Catname = 'Salate', Catcolor = '8242324' WHERE ID = 2;
UPDATE tbl_kategorien SET Catname = 'Hauptgerichte', Catcolor = '8036584' WHERE ID = 3;
UPDATE tbl_kategorien SET Catname = 'Fisch', Catcolor = '14203782' WHERE ID = 4;
UPDATE tbl_kategorien SET Catname = 'Vegetarisch', Catcolor = '11453564' WHERE ID = 5;
UPDATE tbl_kategorien SET Catname = 'Für Kinder', Catcolor = '8435954' WHERE ID = 6;
UPDATE tbl_kategorien SET Catname = 'Desserts', Catcolor = '12362211' WHERE ID = 7;
UPDATE tbl_kategorien SET Catname = 'Alkoholfrei', Catcolor = '14203782' WHERE ID = 24;
UPDATE tbl_kategorien SET Catname = 'Bier', Catcolor = '6997225' WHERE ID = 25;
UPDATE tbl_kategorien SET Catname = 'Wein', Catcolor = '10983380' WHERE ID = 26;
UPDATE tbl_kategorien SET Catname = 'Cocktails', Catcolor = '14394295' WHERE ID = 27;
UPDATE tbl_kategorien SET Catname = 'Heiße Getränke', Catcolor = '8890825' WHERE ID = 28;
UPDATE tbl_kategorien SET Catname = 'Spirituosen', Catcolor = '13023401' WHERE ID = 29;

-- Articles. ProdTax is the take-away rate, ProdTax2 the eat-in rate; a price of 0 is asked for.
INSERT INTO tbl_artikel (PLU, ProdName, CatID, SortID, Price, PriceHH, ProdTax, ProdTaxID, ProdTax2, ProdTaxID2,
                         Beilage, bestand, ProdColor) VALUES
    ('101', 'Flädlesuppe', 1, 1, 5.90, 0, 7, 2, 7, 2, 0, 100, '13036279'),
    ('102', 'Kürbissuppe', 1, 2, 6.50, 0, 7, 2, 7, 2, 0, 100, '13036279'),
    ('103', 'Gulaschsuppe', 1, 3, 7.50, 0, 7, 2, 7, 2, 0, 100, '13036279'),
    ('104', 'Obatzda mit Brezel', 1, 4, 8.90, 0, 7, 2, 7, 2, 0, 100, '13036279'),
    ('105', 'Räucherforelle', 1, 5, 11.50, 0, 7, 2, 7, 2, 0, 100, '13036279'),
    ('111', 'Beilagensalat', 2, 1, 4.90, 0, 7, 2, 7, 2, 0, 100, '13757403'),
    ('112', 'Bunter Marktsalat', 2, 2, 10.90, 0, 7, 2, 7, 2, 0, 100, '13757403'),
    ('113', 'Salat mit Putenbrust', 2, 3, 14.90, 0, 7, 2, 7, 2, 0, 100, '13757403'),
    ('114', 'Wurstsalat', 2, 4, 11.50, 0, 7, 2, 7, 2, 0, 100, '13757403'),
    ('121', 'Wiener Schnitzel', 3, 1, 22.90, 0, 7, 2, 7, 2, 1, 100, '13754360'),
    ('122', 'Jägerschnitzel', 3, 2, 17.90, 0, 7, 2, 7, 2, 1, 100, '13754360'),
    ('123', 'Zwiebelrostbraten', 3, 3, 26.50, 0, 7, 2, 7, 2, 1, 100, '13754360'),
    ('124', 'Sauerbraten', 3, 4, 21.50, 0, 7, 2, 7, 2, 1, 100, '13754360'),
    ('125', 'Schweinshaxe', 3, 5, 19.80, 0, 7, 2, 7, 2, 1, 100, '13754360'),
    ('126', 'Rinderroulade', 3, 6, 20.90, 0, 7, 2, 7, 2, 0, 100, '13754360'),
    ('127', 'Bratwurst mit Kraut', 3, 7, 12.90, 0, 7, 2, 7, 2, 0, 100, '13754360'),
    ('128', 'Currywurst mit Pommes', 3, 8, 10.50, 0, 7, 2, 7, 2, 0, 100, '13754360'),
    ('129', 'Tagesgericht', 3, 9, 0.00, 0, 7, 2, 7, 2, 0, 100, '13754360'),
    ('141', 'Zanderfilet', 4, 1, 23.50, 0, 7, 2, 7, 2, 1, 100, '15919318'),
    ('142', 'Forelle Müllerin', 4, 2, 19.90, 0, 7, 2, 7, 2, 1, 100, '15919318'),
    ('143', 'Matjes Hausfrauenart', 4, 3, 14.50, 0, 7, 2, 7, 2, 0, 100, '15919318'),
    ('151', 'Käsespätzle', 5, 1, 13.90, 0, 7, 2, 7, 2, 0, 100, '14937043'),
    ('152', 'Gemüsemaultaschen', 5, 2, 13.50, 0, 7, 2, 7, 2, 0, 100, '14937043'),
    ('153', 'Semmelknödel mit Pilzen', 5, 3, 14.50, 0, 7, 2, 7, 2, 0, 100, '14937043'),
    ('154', 'Flammkuchen mit Lauch', 5, 4, 11.90, 0, 7, 2, 7, 2, 0, 100, '14937043'),
    ('161', 'Kinderschnitzel', 6, 1, 8.50, 0, 7, 2, 7, 2, 1, 100, '13887483'),
    ('162', 'Spätzle mit Soße', 6, 2, 4.90, 0, 7, 2, 7, 2, 0, 100, '13887483'),
    ('163', 'Portion Pommes', 6, 3, 4.50, 0, 7, 2, 7, 2, 0, 100, '13887483'),
    ('171', 'Apfelstrudel', 7, 1, 6.90, 0, 7, 2, 7, 2, 0, 100, '15261686'),
    ('172', 'Kaiserschmarrn', 7, 2, 9.80, 0, 7, 2, 7, 2, 0, 100, '15261686'),
    ('173', 'Rote Grütze', 7, 3, 5.90, 0, 7, 2, 7, 2, 0, 100, '15261686'),
    ('174', 'Schwarzwälder Kirschtorte', 7, 4, 4.80, 0, 7, 2, 7, 2, 0, 100, '15261686'),
    ('175', 'Kugel Eis', 7, 5, 1.80, 0, 7, 2, 7, 2, 0, 100, '15261686'),
    ('201', 'Mineralwasser 0,25 l', 24, 1, 2.80, 0, 19, 1, 19, 1, 0, 100, '15919318'),
    ('202', 'Mineralwasser 0,75 l', 24, 2, 6.20, 0, 19, 1, 19, 1, 0, 100, '15919318'),
    ('203', 'Apfelschorle 0,4 l', 24, 3, 4.20, 0, 19, 1, 19, 1, 0, 100, '15919318'),
    ('204', 'Cola 0,3 l', 24, 4, 3.60, 0, 19, 1, 19, 1, 0, 100, '15919318'),
    ('205', 'Orangenlimonade 0,3 l', 24, 5, 3.60, 0, 19, 1, 19, 1, 0, 100, '15919318'),
    ('206', 'Johannisbeerschorle 0,4 l', 24, 6, 4.40, 0, 19, 1, 19, 1, 0, 100, '15919318'),
    ('211', 'Pils 0,3 l', 25, 1, 3.60, 0, 19, 1, 19, 1, 0, 100, '13036279'),
    ('212', 'Pils 0,5 l', 25, 2, 4.80, 0, 19, 1, 19, 1, 0, 100, '13036279'),
    ('213', 'Helles 0,5 l', 25, 3, 4.60, 0, 19, 1, 19, 1, 0, 100, '13036279'),
    ('214', 'Hefeweizen 0,5 l', 25, 4, 4.90, 0, 19, 1, 19, 1, 0, 100, '13036279'),
    ('215', 'Radler 0,5 l', 25, 5, 4.50, 0, 19, 1, 19, 1, 0, 100, '13036279'),
    ('216', 'Weizen alkoholfrei 0,5 l', 25, 6, 4.70, 0, 19, 1, 19, 1, 0, 100, '13036279'),
    ('221', 'Riesling 0,2 l', 26, 1, 6.50, 0, 19, 1, 19, 1, 0, 100, '14801904'),
    ('222', 'Grauburgunder 0,2 l', 26, 2, 6.90, 0, 19, 1, 19, 1, 0, 100, '14801904'),
    ('223', 'Spätburgunder 0,2 l', 26, 3, 7.40, 0, 19, 1, 19, 1, 0, 100, '14801904'),
    ('224', 'Weinschorle 0,25 l', 26, 4, 4.80, 0, 19, 1, 19, 1, 0, 100, '14801904'),
    ('225', 'Flasche Riesling', 26, 5, 24.00, 0, 19, 1, 19, 1, 0, 100, '14801904'),
    ('231', 'Hugo', 27, 1, 7.50, 5.00, 19, 1, 19, 1, 0, 100, '15982309'),
    ('232', 'Orangen-Spritz', 27, 2, 7.90, 5.50, 19, 1, 19, 1, 0, 100, '15982309'),
    ('233', 'Mojito', 27, 3, 9.00, 0, 19, 1, 19, 1, 0, 100, '15982309'),
    ('234', 'Gin Tonic', 27, 4, 9.50, 0, 19, 1, 19, 1, 0, 100, '15982309'),
    ('241', 'Tasse Kaffee', 28, 1, 3.20, 0, 19, 1, 19, 1, 0, 100, '13885676'),
    ('242', 'Espresso', 28, 2, 2.60, 0, 19, 1, 19, 1, 0, 100, '13885676'),
    ('243', 'Cappuccino', 28, 3, 3.90, 0, 19, 1, 19, 1, 0, 100, '13885676'),
    ('244', 'Latte macchiato', 28, 4, 4.40, 0, 7, 2, 19, 1, 0, 100, '13885676'),
    ('245', 'Kännchen Tee', 28, 5, 4.20, 0, 19, 1, 19, 1, 0, 100, '13885676'),
    ('251', 'Kirschwasser 2 cl', 29, 1, 3.90, 0, 19, 1, 19, 1, 0, 100, '15460064'),
    ('252', 'Williamsbirne 2 cl', 29, 2, 3.90, 0, 19, 1, 19, 1, 0, 100, '15460064'),
    ('253', 'Kräuterlikör 2 cl', 29, 3, 3.50, 0, 19, 1, 19, 1, 0, 100, '15460064');
UPDATE tbl_artikel SET oID = ID;

-- Ingredients for food (1) and drinks (2).
INSERT INTO tbl_zutaten (Zutaten, ArtikelMode, Preis1, Preis2) VALUES
    ('Zwiebeln', 1, '0,00', '0,50'),
    ('Speck', 1, '0,00', '1,50'),
    ('Käse', 1, '0,00', '1,20'),
    ('Spiegelei', 1, '1,50', NULL),
    ('Preiselbeeren', 1, '0,00', '0,80'),
    ('Champignons', 1, '0,00', '2,00'),
    ('Knoblauch', 1, '0,00', NULL),
    ('Sahne', 1, '0,00', '0,70'),
    ('Ketchup', 1, '0,00', '0,40'),
    ('Eiswürfel', 2, '0,00', NULL),
    ('Zitrone', 2, '0,00', '0,20'),
    ('Hafermilch', 2, '0,50', NULL),
    ('Sirup', 2, '0,00', '0,60');
UPDATE tbl_zutaten SET zOrID = ID;

-- Side dishes.
INSERT INTO tbl_beilage (Beilage, SortID) VALUES
    ('Pommes frites', 1),
    ('Bratkartoffeln', 2),
    ('Spätzle', 3),
    ('Kartoffelknödel', 4),
    ('Salzkartoffeln', 5),
    ('Kartoffelsalat', 6),
    ('Rotkohl', 7),
    ('Gemüse', 8);
UPDATE tbl_beilage SET bOrID = ID;

-- Happy hour: cocktails every day, 25 % off unless the article has a happy-hour price.
INSERT INTO tbl_happyhour (CatID, Wochentag, Zeitvon, Zeitbis, Rabatt) VALUES
    (27, 1, '17:00', '19:00', 25),
    (27, 2, '17:00', '19:00', 25),
    (27, 3, '17:00', '19:00', 25),
    (27, 4, '17:00', '19:00', 25),
    (27, 5, '17:00', '19:00', 25),
    (27, 6, '17:00', '19:00', 25),
    (27, 7, '17:00', '19:00', 25);

-- Operators. A PIN stored in clear is replaced by its hash when it is first read.
UPDATE tbl_personal SET Password = '1111' WHERE PersonalID = 1;
UPDATE tbl_personal SET Password = '2222', UserName = 'Maria Lindner' WHERE PersonalID = 2;
INSERT INTO tbl_personal (Login, UserName, Password, TischColor, tischFree, tischFreeView,
                          UserSetting1, UserSetting2, UserSetting3, UserSetting4, UserSetting5, UserSetting6,
                          UserSetting7, UserSetting8, UserSetting9, UserSetting10, UserSetting11, UserSetting12) VALUES
    ('Anna', 'Anna Berger', '3333', '8028402', 1, 1, 1, 1, 1, 0, 0, 1, 0, 1, 1, 1, 1, 1),
    ('Jonas', 'Jonas Keller', '4444', '15120255', 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 1, 0, 1),
    ('Lena', 'Lena Vogt', '5555', '15247043', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- Floor plan: two levels of 12000 x 9000 twips.
INSERT INTO TBL_TISCH_EBENE (E_NAME, E_SORT, E_FARBE, E_TEXT, E_PERSONAL, E_WIDTH, E_HEIGHT, E_AKTIV) VALUES
    ('Gaststube', 0, '14214895', 'Liberation Sans|#|12|#|True|#|False|#|False|#|False|#|3944482', '1, 2, 3, 4, 5', 12000, 9000, 1),
    ('Biergarten', 1, '14019036', 'Liberation Sans|#|12|#|True|#|False|#|False|#|False|#|3944482', '1, 2, 3, 4, 5', 12000, 9000, 1);
UPDATE TBL_TISCH_EBENE SET E_OID = E_ID;

-- Tables: top, left, height and width.
INSERT INTO TBL_EBENE_DETAILS (E_ID, ED_NAME, ED_TEXT, ED_FARBE) VALUES
    (1, 'Tisch 1', '450|#|450|#|1500|#|1800', '9747673'),
    (1, 'Tisch 2', '450|#|2700|#|1500|#|1800', '9747673'),
    (1, 'Tisch 3', '450|#|4950|#|1500|#|1800', '9747673'),
    (1, 'Tisch 4', '450|#|7200|#|1500|#|1800', '9747673'),
    (1, 'Tisch 5', '2700|#|450|#|1500|#|1800', '9747673'),
    (1, 'Tisch 6', '2700|#|2700|#|1500|#|1800', '9747673'),
    (1, 'Tisch 7', '4800|#|450|#|1500|#|1800', '9747673'),
    (1, 'Tisch 8', '4800|#|2700|#|1500|#|1800', '9747673'),
    (1, 'Tisch 9', '7050|#|450|#|1500|#|4050', '9747673'),
    (1, 'Tisch 10', '7050|#|4950|#|1500|#|4050', '9747673'),
    (1, 'Stammtisch', '3000|#|5400|#|3000|#|3150', '7118791'),
    (1, 'Bar 1', '450|#|10050|#|1500|#|1500', '13813689'),
    (1, 'Bar 2', '2650|#|10050|#|1500|#|1500', '13813689'),
    (1, 'Bar 3', '4850|#|10050|#|1500|#|1500', '13813689'),
    (1, 'Bar 4', '7050|#|10050|#|1500|#|1500', '13813689'),
    (2, 'Garten 1', '450|#|450|#|1500|#|3300', '9751465'),
    (2, 'Garten 2', '2550|#|450|#|1500|#|3300', '9751465'),
    (2, 'Garten 3', '4650|#|450|#|1500|#|3300', '9751465'),
    (2, 'Garten 4', '450|#|8250|#|1500|#|3300', '9751465'),
    (2, 'Garten 5', '2550|#|8250|#|1500|#|3300', '9751465'),
    (2, 'Garten 6', '4650|#|8250|#|1500|#|3300', '9751465'),
    (2, 'Linde', '1950|#|4650|#|2700|#|2700', '7517574'),
    (2, 'Laube 1', '7050|#|450|#|1500|#|2250', '10144729'),
    (2, 'Laube 2', '7050|#|3400|#|1500|#|2250', '10144729'),
    (2, 'Laube 3', '7050|#|6350|#|1500|#|2250', '10144729'),
    (2, 'Laube 4', '7050|#|9300|#|1500|#|2250', '10144729');
UPDATE TBL_EBENE_DETAILS SET ED_OID = ED_ID;

-- Customers.
INSERT INTO TBL_KUNDEN (KNummer, KKARTE, KFirma, KName, KSTRASSE, KPLZ, KORT, KLAND, KRabatt, KCOMMENT,
                        KDATUM, KGEBURTSTAG) VALUES
    ('10002', '10002', 'Herr', 'Thomas Brandt', 'Mühlenweg 12', '12345', 'Musterstadt', 'DEU', 10, 'Stammtisch am Donnerstag', '2025-01-10 12:00:00', '1968-03-05 00:00:00'),
    ('10003', '10003', 'Frau', 'Sabine Müller', 'Am Kirchberg 3', '12345', 'Musterstadt', 'DEU', 5, 'Verträgt keine Nüsse', '2025-02-14 12:00:00', '1981-09-21 00:00:00'),
    ('10004', '10004', 'Firma', 'Schreinerei Özdemir GmbH', 'Gewerbestraße 40', '12347', 'Musterdorf', 'DEU', 15, 'Mittagstisch für die Werkstatt', '2025-04-01 12:00:00', NULL),
    ('10005', '10005', 'Frau', 'Greta Hoffmann', 'Rosenstraße 8', '12345', 'Musterstadt', 'DEU', 0, '', '2025-06-20 12:00:00', NULL);
UPDATE TBL_KUNDEN SET oKID = ID;

-- Vouchers of a fixed amount, beside the default one of a free amount.
INSERT INTO TBL_GSVORLAGE (GSV_NAME, GSV_PRICE, GSV_WERT, GSV_TEXT) VALUES
    (10001, 25, 25, 'Ein guter Abend in der Linde'),
    (10002, 50, 50, 'Ein Essen für zwei in der Linde');

-- Company and register; config.ini holds the same data.
UPDATE tbl_config SET Value = '1' WHERE Setting = 'TischFunktion';
UPDATE tbl_config SET Value = 'Gasthaus zur Linde' WHERE Setting = 'F_NAME';
UPDATE tbl_config SET Value = 'Lindenplatz 7' WHERE Setting = 'F_STRASSE';
UPDATE tbl_config SET Value = '12345' WHERE Setting = 'F_PLZ';
UPDATE tbl_config SET Value = 'Musterstadt' WHERE Setting = 'F_ORT';
UPDATE tbl_config SET Value = 'DEU' WHERE Setting = 'F_LAND';
UPDATE tbl_config SET Value = '111/222/33333' WHERE Setting = 'F_STNR';
UPDATE tbl_config SET Value = 'DE123456789' WHERE Setting = 'F_USTID';
DELETE FROM Stamm_Orte;
INSERT INTO Stamm_Orte (Z_KASSE_ID, Z_NR, LOC_NAME, LOC_STRASSE, LOC_PLZ, LOC_ORT, LOC_LAND, LOC_USTID) VALUES
    ('1', 1, 'Gasthaus zur Linde', 'Lindenplatz 7', '12345', 'Musterstadt', 'DEU', 'DE123456789');
DELETE FROM Stamm_Kassen;
INSERT INTO Stamm_Kassen (Z_KASSE_ID, Z_NR, KASSE_BRAND, KASSE_MODELL, KASSE_SERIENNR, KASSE_SW_BRAND,
                          KASSE_SW_VERSION, KASSE_BASISWAEH_CODE, KEINE_UST_ZUORDNUNG) VALUES
    ('1', 1, 'Kelvora', 'Morvel', 'LINDE-0001', 'Kelvora Morvel TSE', '3.6', 'EUR', '0');
