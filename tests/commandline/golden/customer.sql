==== all.sql
/*
  Generating 2000 rows for table/view: CUSTOMER
*/
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1, 'Willy', 'Padberg', 'f.enriquez@postbox.co.jp', 'Manea', '13th Street 308', '2005/07/19', 57464.07, 50, 'KAW58408');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (2, 'Zoila', 'Smeets', 'l.marin@parcelnet.org', 'West Perrine', 'Poblado Sancho Robledo Mata 433', '1994/06/18', 50848.17, 61, 'FRI60390');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (3, 'Omari', 'Domínguez', 'j.alcaraz@swiftmail.de', 'Lembach', 'Fore Street 75', '1971/06/12', 79339.89, 16, 'ZVW53464');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (4, 'Lilou', 'Cruz', 's.mendoza@parcelnet.is', 'Blaby', 'van de Veldenstraat 216', '1967/07/09', 61214.41, 97, 'TOY44515');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (5, 'Terri', 'Correa', 'o.weber@relaybox.com.mx', 'Niederkrüchten', 'Boulevard de la Bûcherie 31', '2002/02/15', 44247.54, 83, 'LYH58200');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (6, 'Odessa', 'Runolfsdottir', 'j.altamirano@inboxly.nl', 'South Plympton', 'Jacobsplantsoen 126', '1961/06/16', 36455.69, 9, 'KTL19763');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (7, 'Wies', 'Ankunding', 'h.shanahan@maildock.com.sg', 'Thieusies', 'Quai des Saussaies 80', '1980/05/25', 35383.6, 5, 'VBR87688');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (8, 'Cathryn', 'Wyman', 'h.gutierrez@mailspring.au', 'Kaysersberg', 'Leo Hill 395', '1993/09/19', 39736.89, 44, 'GZQ01834');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (9, 'Jimmy', 'Orozco', 'n.quezada@owlpost.info', 'Mickleton', 'Jackplantsoen 110', '1992/02/17', 54406.15, 65, 'ZHI24716');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (10, 'Jennyfer', 'Abernathy', 'z.adorno@notebay.com', 'La Orotava', 'Voie Bridget 446', '1956/11/01', 24179.5, 35, 'EKP56465');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (11, 'Jef', 'Delarosa', 'l.soto@mailmeadow.com.ar', 'Sylvan Lake', 'Place du Chapelet 456', '1972/03/14', 60690.59, 69, 'LXE12318');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (12, 'Andreanne', 'Banda', 'c.postma@postbox.com.ar', 'Sermaises', 'Bajada Gilberto Briones Monroy 322', '1966/02/24', 39398.7, 26, 'FVR87801');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (13, 'Abigail', 'Gastélum', 'h.hinojosa@mailcanyon.com.sg', 'Entraygues-sur-Truyère', 'Quintenstraat 26', '1997/12/14', 92648.06, 44, 'LKJ73795');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (14, 'Lavada', 'Aguilar', 'r.ochoa@mailcanyon.info', 'Rheurdt', 'Parque Hernán Tovar Rosario 260', '1954/12/30', 15103.02, 95, 'RHQ07756');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (15, 'Evert', 'Irizarry', 'm.stark@mailspring.it', 'Wessobrunn', 'Impasse Saint-Denis 82', '1998/02/24', 67106.24, 47, 'HIB96820');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (16, 'Trenton', 'DuBuque', 'i.hettinger@owlpost.co.jp', 'Woodruff', 'Impasse Turner 421', '1973/06/03', 30756.41, 95, 'FMB03585');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (17, 'Homer', 'Ebert', 'g.ornelas@postfield.se', 'Kialla', 'Allée d''Assas 177', '1997/06/04', 64752.75, 77, 'XIN21976');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (18, 'Kristine', 'Solano', 'a.moen@notebay.br', 'Bernaville', 'Passage Greenholt 287', '1958/05/21', 61302.85, 92, 'QFB67467');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (19, 'Antonette', 'Téllez', 'k.roberts@postbox.co.jp', 'Shinglehouse', 'Lugar Ariadna 245', '2000/03/25', 91640.98, 95, 'YFO20624');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (20, 'Afton', 'D''Amore', 'a.harvey@mailcrate.tv', 'Pontacq', 'Decockplein 198', '1983/06/14', 6953.48, 16, 'KHN63406');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (21, 'Lenora', 'Herzog', 'l.sanders@quillpost.cz', 'Mauriac', 'Visserplantsoen 352', '1962/04/20', 23758.46, 50, 'WFF03055');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (22, 'Dolores', 'Stamm', 'g.meyer@letterbay.tk', 'Aveize', 'Oliwiadijk 63', '1980/01/04', 7036.22, 7, 'ITG18575');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (23, 'Stan', 'Gracia', 'd.reichert@mailcanyon.ru', 'Marsannay-la-Côte', 'Avenue Murphy 102', '1961/08/06', 37657.75, 9, 'UBV88643');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (24, 'Kimberly', 'Maggio', 'r.white@mailcrate.de', 'Dampremy', 'Sarah Manor 213', '1993/12/16', 27907.83, 83, 'LFA71891');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (25, 'Traci', 'Nicolas', 'z.wolff@postridge.au', 'Briñas', 'Maurostraat 198', '1952/10/07', 12149.75, 96, 'DHM20153');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (26, 'Luuk', 'Ballesteros', 'n.tejeda@mailvale.info', 'Abbey Road', 'Olivierplantsoen 415', '1969/12/04', 37928.55, 4, 'NZD77620');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (27, 'Leonor', 'Montaño', 't.nader@inboxly.it', 'Ittenheim', 'Verhaegheweg 156', '2001/02/02', 22059.57, 39, 'CPM89430');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (28, 'Noël', 'Franecki', 'i.douglas@postfield.com.br', 'Kesgrave', 'Noaweg 47', '1958/12/18', 62499.24, 42, 'NOE64821');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (29, 'Rusty', 'Leannon', 'k.leon@sendpoint.tk', 'Wongawallan', 'Tyler Ridge 187', '1987/12/09', 5044.93, 16, 'YIO25673');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (30, 'Jonatan', 'Paredes', 'p.alfaro@notewire.com.ar', 'Opladen', 'William Summit 422', '1965/10/01', 18160.92, 62, 'NCJ69372');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (31, 'Justin', 'Casper', 'd.montemayor@mailridge.jp', 'Mullen', 'Riera Luisa Gaitán Guerrero 219', '1963/09/23', 15476.98, 15, 'YPZ42678');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (32, 'Frederik', 'Patiño', 'k.centeno@mailridge.org', 'Bains', 'Parcela Miguel Huerta Apodaca 274', '1995/04/19', 32756.94, 5, 'CSS09050');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (33, 'Olga', 'Serna', 'f.valles@mailbeam.de', 'Santa Cruz de Paniagua', 'Senda Víctor 89', '1972/05/12', 55383.65, 95, 'RJG61916');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (34, 'Marie', 'Delvalle', 'a.mora@mail.kestrel.co.za', 'Cimanes del Tejar', 'Macdonald Grove 393', '1963/02/25', 39657.56, 82, 'WFA74853');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (35, 'Madelyn', 'Deleón', 'i.rascon@relaybox.com.sg', 'Cabra de Mora', 'Eliza Way 383', '1963/03/16', 88455.55, 59, 'ELA29431');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (36, 'Chaim', 'Marquardt', 'w.vanwijk@mailfront.in', 'Crystal Brook', 'Woodlands Road 425', '1973/02/04', 60047.07, 71, 'DQV14770');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (37, 'María Soledad', 'Chavarría', 'f.dietrich@postcove.tk', 'Wervik', 'Galerie des Lombards 436', '1958/07/07', 35114.3, 24, 'AOI76126');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (38, 'Bridie', 'Otero', 'u.ziemann@postcove.nl', 'Ciempozuelos', 'Place Brakus 325', '1954/05/09', 62273.38, 16, 'LAW66872');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (39, 'Clovis', 'Alfaro', 'v.lozano@mailorbit.co.uk', 'Chênehutte-Trèves-Cunault', 'Elisastraat 488', '1972/05/27', 51643.4, 7, 'GUC52687');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (40, 'Maxime', 'Espinoza', 't.klocko@mailtrail.br', 'Villangómez', 'Porte des Chaisiers 462', '2002/04/17', 4260.16, 44, 'TVR24448');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (41, 'Jorge', 'Hansen', 'd.ullrich@postbox.co.jp', 'Almenar de Soria', 'Daniel Parkway 494', '1961/04/18', 83381.58, 13, 'UQB14292');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (42, 'Henri', 'Mueller', 'p.lowe@mailbrook.co.kr', 'Fraga', 'van Doornweg 383', '1966/08/19', 58981.44, 77, 'LHU75116');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (43, 'Natasha', 'Klocko', 'h.cornejo@stampline.com.au', 'Gifhorn', 'van der Venplantsoen 92', '1973/11/16', 4978.67, 27, 'FNU34109');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (44, 'Gerrit', 'Hoppe', 'p.watsica@letterloft.nl', 'Frackville', 'N East Street 241', '1967/02/18', 12998.7, 55, 'JTV27662');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (45, 'Delia', 'Farías', 'w.zamora@mailnest.is', 'Macmerry', 'Jintheweg 230', '1996/07/18', 44713.98, 17, 'UWM02680');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (46, 'Bennett', 'van Dam', 'm.vandewal@mailharbor.co.kr', 'Felbridge', 'Peetersdijk 361', '1988/10/26', 60060.49, 64, 'FXJ53345');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (47, 'Leroy', 'Parisian', 's.smeets@letterhub.co.jp', 'Tain-l''Hermitage', 'de Graafgracht 440', '1998/05/13', 78877.09, 39, 'TAI87777');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (48, 'Shelley', 'Montes', 'w.badillo@letterbay.de', 'Highams Park', 'Boulevard Ratke 485', '1956/08/30', 60764.55, 74, 'LRS56382');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (49, 'Luca', 'Wyman', 'y.oberbrunner@swiftmail.com.au', 'Gateshead', 'Porte Nguyen 282', '1951/07/11', 18211.27, 50, 'YJB97203');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (50, 'Elna', 'Marvin', 'z.reyes@mailvale.de', 'Herrischried', 'Allée Mouffetard 153', '1953/10/21', 96282.42, 78, 'FHG85437');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (51, 'Yves', 'Maldonado', 'c.yanez@mailorbit.de', 'Oakfield', 'Square Froebel 430', '1995/04/14', 74419.36, 30, 'XFZ02600');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (52, 'Anastasia', 'León', 'm.monahan@mailcanyon.hu', 'Altenmünster', 'Western Avenue 252', '1967/03/29', 94146.51, 37, 'RIZ62040');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (53, 'Liza', 'Madera', 'b.munoz@letterloft.se', 'Voltlage', 'Ahrstr. 426', '1959/06/06', 98732.04, 5, 'AEA22365');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (54, 'Terrill', 'Lozano', 'w.klein@mailharbor.ch', 'Schmiedefeld', 'Edward Crescent 221', '2001/01/11', 41099.77, 40, 'XCM99581');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (55, 'Nico', 'Espino', 's.desmet@letterhub.tk', 'Ouzouer-le-Marché', 'Rampa Nicolás 84', '1983/03/24', 12538.77, 79, 'FCM89350');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (56, 'Kate', 'D''Amore', 'c.narvaez@mailgrove.com.sg', 'Bias', 'Ellepark 403', '1997/01/04', 76007.77, 58, 'SPA74055');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (57, 'Meghan', 'Bonilla', 'm.dicki@courierly.to', 'Freienwill', 'Jardin des Chartreux 49', '1989/11/17', 17081.12, 72, 'URR49170');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (58, 'Candace', 'Merino', 'k.collazo@owlpost.co.kr', 'Lake Zurich', 'Hanneplein 67', '1954/12/28', 58833.29, 12, 'XBD54885');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (59, 'Elise', 'Kunde', 'q.solis@box.quillpost.tv', 'Bad Reichenhall', 'Klaasweg 17', '1976/06/22', 77208.63, 68, 'PKK26190');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (60, 'Gwen', 'Welch', 'q.vanveen@mail.kestrel.mn', 'Valdearcos de la Vega', 'Koss Way 71', '1972/06/12', 29673.46, 50, 'CDI67621');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (61, 'Bart', 'Saiz', 'l.thompson@relaybox.com.ar', 'North La Crosse', 'Passage Dare 110', '1999/06/08', 93197.17, 60, 'SKB99809');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (62, 'Leora', 'Almaráz', 'v.hartman@sendwise.ch', 'IJsselstein', 'Kingfisher Close 197', '1979/09/28', 42859.36, 16, 'ONO41891');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (63, 'Luis', 'Arevalo', 'c.zamudio@parcelnet.tv', 'Beuzeville', 'Trinity Road 404', '1967/06/24', 53629.79, 10, 'FLU16108');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (64, 'Marilie', 'Reséndez', 'u.pineda@letterloft.tk', 'Loganholme', 'Eliza Station St 129', '1954/10/23', 83118.12, 46, 'KFC11092');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (65, 'Yahya', 'Bode', 'o.cano@box.quillpost.de', 'Vilanova del Camí', 'Lincoln Crest 118', '1970/01/26', 68340.12, 10, 'EUG58867');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (66, 'Valentina', 'Monahan', 't.fajardo@dropletter.com.au', 'Dane', 'Rowe Island 94', '2001/05/20', 63797.53, 49, 'GGY20395');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (67, 'Clare', 'Almanza', 'a.vandoorn@mail.kestrel.com.ar', 'Comstock Northwest', 'Jintheweg 452', '1965/05/17', 79418.15, 57, 'LOK33378');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (68, 'Cornell', 'Hirthe', 'h.rogahn@sendpoint.to', 'Teo', 'W Elm Street 159', '1954/09/02', 8153.17, 14, 'AEJ14074');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (69, 'Erwin', 'Sáenz', 'k.toledo@postfield.co.uk', 'Cualedro', 'Nandstraat 92', '2003/09/16', 58278.68, 20, 'DPV79705');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (70, 'Willy', 'Cazares', 'r.peeters@mail.kestrel.tk', 'Hermies', 'Arrabal Marcos 183', '1970/07/31', 9698.01, 5, 'DZS83002');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (71, 'Isabella', 'Stark', 'k.parker@parcelnet.se', 'Hauteville-Lompnes', 'Berliner Str. 363', '1978/06/26', 82792.12, 28, 'XZF91905');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (72, 'Manuela', 'Quezada', 'l.rosas@notebay.com.br', 'Copiague', 'Ronda Beatriz 424', '1970/05/29', 72614.51, 79, 'AKT74504');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (73, 'Rigoberto', 'Gaona', 't.mitchell@mailridge.cz', 'Lancaster', 'Im Rosengarten 38', '1968/09/06', 92477.88, 57, 'FXH52977');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (74, 'Aliya', 'Kertzmann', 'j.alvarez@mailbeam.hu', 'Greasby', 'Rue d''Orsel 304', '1957/01/17', 34229.2, 94, 'AGA48163');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (75, 'Alysha', 'Emard', 't.guerrero@mailbrook.nl', 'Villanueva del Río y Minas', 'Rietmanstraat 309', '1996/10/17', 28760.18, 24, 'GMX15891');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (76, 'Sigrid', 'Ramírez', 'q.weber@mailspring.de', 'Niederstriegis', 'In der Birkenau 330', '1970/09/11', 74549.89, 39, 'ITU76714');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (77, 'Alice', 'Satterfield', 'e.nolan@letterbay.com.au', 'Wilsonton Heights', 'Augustastr. 410', '1986/04/09', 57286.5, 84, 'RRO98366');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (78, 'Laura', 'Lebrón', 'j.sanders@letterhub.cl', 'Llangeler', 'Escalinata Estela 175', '1964/01/20', 95865.14, 59, 'NYB05322');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (79, 'Adriana', 'van de Veen', 'o.collazo@parcelnet.cl', 'Churubusco', 'Madeline Place 397', '1974/06/25', 64308.35, 45, 'ECF70094');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (80, 'Annalise', 'Crist', 'q.anaya@postlane.ch', 'Eguisheim', 'Crown Street 403', '1989/01/09', 93406.5, 87, 'KJF38134');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (81, 'Isabel', 'O''Keefe', 'l.runolfsson@inboxly.org', 'South Wingfield', 'Hane Street 85', '1965/03/03', 43124.65, 72, 'EIJ07948');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (82, 'Camylle', 'Kris', 'i.welch@swiftmail.fr', 'Caumont-l''Éventé', 'Silver Street 367', '1966/12/04', 2073.02, 93, 'VFO10033');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (83, 'Ignatius', 'Streich', 'q.herrera@lettercloud.se', 'Sammeron', 'Poblado Iván Cortéz Olivo 139', '1980/05/26', 57587.65, 12, 'MRK08803');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (84, 'Gennaro', 'van Leeuwen', 'b.ortega@postbox.cz', 'Richardménil', 'Ehrlichstr. 251', '1994/03/08', 29218.44, 26, 'JJQ70530');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (85, 'Leann', 'Guardado', 'w.zamudio@sendwise.ru', 'Dana Point', 'Laburnum Grove 328', '1976/01/07', 85671.21, 19, 'XQQ29735');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (86, 'Sammie', 'Decoster', 'm.carrillo@sendpoint.br', 'London', 'Patel Road 270', '1951/07/17', 59500.73, 66, 'RUI36696');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (87, 'Julio', 'Schowalter', 's.gracia@stampline.tv', 'Wilderen', 'Robert-Medenwald-Str. 422', '1956/08/02', 46101.69, 85, 'STV44834');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (88, 'Meyra', 'Rolón', 'x.leiva@mailcrate.de', 'Cave Spring', 'Paulienplein 34', '1984/10/05', 50794.25, 89, 'VMX14000');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (89, 'Ruth', 'Cremin', 'x.polanco@mailcrate.de', 'Zurow', 'Klaasweg 261', '1953/11/13', 8051.32, 75, 'MGB21016');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (90, 'Jaren', 'Cárdenas', 'e.robles@mail.kestrel.com.sg', 'Southbury', 'Voie Saint-Denis 59', '1952/10/31', 7164.3, 32, 'HBO14537');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (91, 'Lars', 'Castañeda', 'u.diaz@inboxhaven.com.au', 'Royalton', 'Allée Molière 471', '1980/10/02', 78894.08, 78, 'KBB34512');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (92, 'Kale', 'Guerrero', 'x.pagac@postbox.co.jp', 'Beynost', 'Derwent Close 437', '1971/09/01', 33904.34, 61, 'WVJ93083');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (93, 'Hardy', 'Rocha', 'k.doyle@owlpost.hu', 'Nacogdoches', 'van de Brinkgracht 336', '1960/09/19', 71023.98, 53, 'TML57778');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (94, 'Francisca', 'Yundt', 'd.casper@mailspring.is', 'Quintanas de Gormaz', 'Adamweg 166', '1981/04/18', 70635.45, 56, 'KMH60320');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (95, 'Dulce', 'Heredia', 'm.ferry@mailbeam.de', 'Nudersdorf', 'Passage Dauphine 328', '1968/10/15', 58735.99, 86, 'UJR28011');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (96, 'Antonio', 'Schipper', 'z.razo@mail.kestrel.com.mx', 'Riverhills', 'Petite rue Da silva 133', '1960/08/05', 9468.56, 92, 'BLQ01673');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (97, 'Keet', 'Quintana', 'e.rincon@letterloft.au', 'Breitengüßbach', 'Weidenstr. 296', '1999/12/26', 7169.39, 54, 'WYD49290');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (98, 'Garth', 'Wagenaar', 'b.quintero@box.quillpost.co.uk', 'Waging am See', 'St Andrew''s Road 251', '2005/06/20', 97229.02, 32, 'ZMW47209');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (99, 'Cordia', 'Kling', 'r.irizarry@postfield.co.kr', 'Pommelsbrunn', 'Emily Meadow 309', '1993/04/09', 89313.62, 94, 'XCM27666');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (100, 'Kees', 'Becerra', 's.swift@postlane.com.au', 'Independent Hill', 'Huerta Adán 257', '1990/07/24', 5743.67, 22, 'EFS93939');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (101, 'Monty', 'Pedraza', 'l.armas@sendpoint.nl', 'Bailly', 'Am Mönchshof 152', '1999/01/08', 75076.62, 80, 'EGM25832');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (102, 'Precious', 'Borer', 'a.vanderwal@inkpost.net', 'Saint-Rambert-en-Bugey', 'Axellelaan 164', '1990/06/14', 4190.54, 98, 'MYK50108');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (103, 'Baron', 'Schultz', 's.simonis@pigeonpost.de', 'New Prague', 'Rilkestr. 482', '1985/12/14', 14415.71, 2, 'LYA03756');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (104, 'Alec', 'Leal', 'r.heredia@mailharbor.co.za', 'Saint-Loup-sur-Semouse', 'Janneplein 370', '2004/05/15', 92510.86, 94, 'IGO73699');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (105, 'Eldred', 'Santiago', 'e.puente@sendwise.fr', 'Erin', 'Lancaster Road 145', '1959/08/09', 93530.98, 58, 'FSI57100');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (106, 'Linne', 'Olivera', 't.varela@mailgrove.jp', 'South Morang', 'Kiara Island 421', '1992/05/24', 24883.72, 58, 'LZD21797');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (107, 'Ada', 'Reichert', 'b.leon@mailcrate.gr', 'Vilanova de Sau', 'Quai Lynch 133', '2000/04/06', 68121.06, 43, 'QTZ08916');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (108, 'Wallace', 'Abrego', 'a.malave@web.postbox.ru', 'Oberhof', 'Finnleyplantsoen 432', '1999/02/24', 21263.19, 76, 'WWR84889');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (109, 'Winston', 'Ernser', 'p.garibay@postfield.is', 'Katzenelnbogen', 'Xanderplein 219', '1996/06/10', 91701.58, 55, 'LZJ16616');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (110, 'Bertram', 'Rentería', 'j.cardenas@swiftmail.is', 'Dove Valley', 'Porte du Chapelet 166', '1973/01/03', 45977.9, 99, 'RRZ55642');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (111, 'Samuel', 'Morissette', 'p.hoeger@dropletter.gr', 'Großwoltersdorf', 'Tobylaan 231', '1969/10/25', 9985.96, 100, 'IYQ64918');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (112, 'Eray', 'Poels', 'v.rippin@mailfront.mn', 'Greensburg', 'Kramerstraat 267', '1952/10/24', 77393.18, 80, 'IBE46118');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (113, 'Tymon', 'Carrillo', 'q.johns@postcove.com', 'Fountainhead-Orchard Hills', 'Felinelaan 489', '1983/09/06', 50328.82, 1, 'OVP71428');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (114, 'Lynne', 'Hidalgo', 'n.concepcion@parcelnet.hu', 'Port Richmond', 'Rue du Havre 146', '1950/01/20', 55635.62, 11, 'BSW98864');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (115, 'Nathan', 'de Bruijn', 'd.cartwright@mailbeam.it', 'Sauldorf', 'Mertensstraat 401', '1970/11/26', 78231.79, 25, 'WNH51672');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (116, 'Nannie', 'O''Hara', 'm.osinski@mailnest.org', 'Canutillo', 'Trinity Road 33', '1974/08/05', 13380.24, 78, 'EJR48606');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (117, 'Louvenia', 'Predovic', 'g.thiel@pigeonpost.net', 'Challes', 'Parque Miguel Ángel Perea Bueno 208', '1985/05/19', 46911.9, 2, 'ZTT52039');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (118, 'Ines', 'Tello', 'b.saucedo@stampline.org', 'Anchuelo', 'Brandenburger Str. 175', '1979/11/07', 86700.06, 5, 'QCF10644');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (119, 'Delpha', 'Alejandro', 's.haley@relaybox.co.kr', 'Bressols', 'Famkestraat 393', '1980/12/29', 23932.44, 60, 'YKV70390');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (120, 'Lavada', 'van de Velden', 'i.willms@courierly.de', 'De Mheen', 'Salida Josep Casillas Rentería 194', '1951/07/10', 1978.2, 24, 'DKH96812');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (121, 'Inés', 'Vela', 'b.mora@postcove.com.br', 'Cults', 'Maesdreef 238', '1958/01/18', 97896.31, 62, 'FRV75118');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (122, 'Oskar', 'Vink', 'h.collins@postwave.mn', 'Lunel', 'Decockweg 105', '1971/10/08', 58882.55, 33, 'ISJ83076');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (123, 'Caleb', 'Grijalva', 'g.bartoletti@web.postbox.co.kr', 'Fish Lake', 'Bakkerpark 47', '1973/03/29', 64201.86, 53, 'RKX76068');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (124, 'Marlee', 'Moors', 'v.ocasio@postlane.au', 'Castle Douglas', 'Avenue de la Huchette 484', '1978/12/06', 74402.81, 72, 'RPK12808');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (125, 'Kate', 'Arroyo', 'q.nevarez@postbox.to', 'Torremegía', 'Quai des Grands Augustins 16', '1957/02/08', 861.29, 4, 'LPJ85072');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (126, 'Esta', 'Boyer', 'o.ulibarri@mailnest.net', 'Vilamalla', 'van der Veldendijk 296', '1950/09/24', 24950.12, 3, 'CHB29535');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (127, 'Eugenia', 'Feest', 'w.arreola@mailtrail.nl', 'Taren Point', 'Sofialaan 266', '1954/12/22', 17381.5, 78, 'KUQ94524');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (128, 'Gaia', 'Ávalos', 'g.ruelas@sendwise.tv', 'Wilgartswiesen', 'Alexandra Boulevard 377', '1950/12/19', 63519.22, 92, 'IZY83179');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (129, 'Lelah', 'Ocasio', 'x.boyer@courierly.cz', 'el Pont de Bar', 'Drève Lemaire 26', '1951/06/02', 85707.43, 84, 'RMB44533');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (130, 'Erna', 'Deleón', 'n.ozuna@postfield.cl', 'Itteville', 'Paseo Gloria Mena Rojo 79', '1983/09/22', 12912.96, 2, 'QTT70002');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (131, 'Brenna', 'Zúñiga', 'h.predovic@postridge.to', 'Glen Rose', 'Voie des Faisans 481', '1950/03/16', 54227.91, 53, 'UYU45856');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (132, 'Tommy', 'Pollich', 'w.tejada@mailnest.info', 'Southampton', 'Louisedreef 59', '1991/01/27', 52029.5, 92, 'KSX12297');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (133, 'Mirza', 'Cintrón', 't.palomino@courierly.de', 'Palmetto Estates', 'Simonweg 266', '1973/10/06', 46844.06, 12, 'QRB08399');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (134, 'Felicia', 'Rangel', 'u.diaz@notebay.co.kr', 'Taplow', 'Madison Avenue 234', '1994/04/12', 70211.89, 15, 'ODH71214');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (135, 'Alysha', 'Boer', 'h.dejesus@mailspring.co.jp', 'Gravette', 'van Damgracht 124', '1982/02/14', 35100.11, 62, 'NDN76838');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (136, 'Guadalupe', 'Sepúlveda', 'q.valencia@postcove.info', 'Petit-Noir', 'Quai du Cheval 392', '1986/07/02', 12660.15, 36, 'ZWR27570');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (137, 'Aubree', 'Grijalva', 'i.labadie@notebay.co.kr', 'Ore City', 'Conjunto Lorenzo Valentín Saldivar 216', '1991/05/15', 98376.82, 72, 'QRK31219');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (138, 'Clotilde', 'Pantoja', 'g.granado@mailcrate.jp', 'Kanzlerfeld', 'Wilkinson Crest 451', '1968/12/27', 4905.92, 39, 'GHB32418');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (139, 'Annie', 'Rosario', 'h.kuphal@lettercloud.info', 'Chattahoochee', 'Janssendreef 92', '1999/08/07', 59147.23, 68, 'PDM37054');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (140, 'Scot', 'Larson', 'l.hofman@quillpost.co.kr', 'Humpty Doo', 'Nicolasweg 385', '1962/10/21', 54349.56, 60, 'WCP09689');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (141, 'Dewey', 'Kuphal', 'm.montemayor@inboxhaven.gr', 'Muir of Ord', 'Place Veum 309', '2000/05/17', 8295.12, 38, 'QZR41243');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (142, 'Cody', 'Salinas', 'l.patino@quillpost.cl', 'Hellenhahn-Schellenberg', 'Drève des Faisans 300', '1996/01/01', 35859.73, 7, 'RJP74260');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (143, 'Cataleya', 'Ibarra', 'n.debruijn@swiftmail.org', 'Lenzie', 'Miller Way 218', '1971/09/06', 3495.86, 37, 'WZP57344');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (144, 'Norberto', 'Boer', 'r.pfannerstill@inboxhaven.com.sg', 'Simpson', 'Senda Benito 164', '1954/05/06', 62435.54, 97, 'NHG93501');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (145, 'Hidde', 'Valles', 'j.kunze@postfield.in', 'Carshalton', 'Moosweg 396', '1952/05/12', 51659.71, 97, 'ZPB20883');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (146, 'Tommy', 'Vandervort', 'c.miranda@sendwise.net', 'Torrecilla de Alcañiz', 'Monte Guadalupe 203', '1967/07/06', 28931.14, 2, 'MQB36229');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (147, 'Cedric', 'Casarez', 'r.tovar@stampline.nl', 'Lisle', 'Avenue des Saussaies 241', '1982/02/04', 72437.71, 52, 'GPE05678');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (148, 'Alicia', 'Manzanares', 'o.iglesias@mailmeadow.ru', 'Penzlin', 'Brentplein 440', '1986/10/14', 45842.83, 89, 'AKD35882');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (149, 'Susan', 'van Vliet', 'o.molenaar@postbox.info', 'Bult', 'Urbanización Rosario 220', '1960/10/31', 44790.07, 61, 'RSE95069');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (150, 'Braulio', 'Cornejo', 'p.dickens@inboxhaven.au', 'Saint-Péray', 'Spencer-Boyle Square 401', '1954/04/11', 46158.67, 80, 'WHL33579');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (151, 'Madyson', 'Stroman', 'i.palomo@owlpost.au', 'Putlitz', 'Owen Estate Dr 274', '1987/10/04', 33616.97, 38, 'QLO56664');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (152, 'Francesco', 'Schoen', 'q.jakubowski@box.quillpost.it', 'Le Plessis-Grammoire', 'Glorieta Marcela Cepeda Candelaria 474', '2003/08/07', 80270.57, 9, 'YWU45769');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (153, 'Candido', 'Guerra', 'w.miller@letterhub.nl', 'Lamont', 'Skye Station St 381', '2003/09/23', 96452, 93, 'WPG24625');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (154, 'Alexane', 'Salinas', 'h.valle@owlpost.co.uk', 'Hattingen', 'Giovannipark 422', '1964/02/07', 86948.96, 87, 'OWJ07790');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (155, 'Jada', 'Castañeda', 'g.valdivia@sendpoint.co.za', 'Saint-Quentin-sur-le-Homme', 'Claudia Hill 271', '1969/04/01', 70217.9, 75, 'QJM96207');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (156, 'Elisa', 'Collazo', 'f.vandevelden@postfield.co.kr', 'Stolpe', 'Naoufelstraat 53', '1960/07/22', 49379.81, 79, 'HON83530');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (157, 'Kenna', 'Boyle', 'n.claes@mailcanyon.com', 'Listrac-Médoc', 'Boulevard Dufour 304', '1961/11/29', 46045.06, 22, 'FZR59675');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (158, 'Deniz', 'Santiago', 'a.kuhn@mailbeam.nl', 'Banyuls de la Marenda', 'Jesse Knoll 49', '1980/05/10', 31264.33, 77, 'RED08449');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (159, 'Earnestine', 'Bañuelos', 'y.devos@parcelnet.jp', 'Pont-Sainte-Maxence', 'Meadow Way 496', '1969/05/06', 17152.28, 18, 'TBQ04643');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (160, 'Santiago', 'Pfeffer', 'u.bartell@mailmeadow.tv', 'Mahnomen', 'Parque Carmen 451', '1976/03/27', 92981.03, 90, 'OIR61568');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (161, 'Jonah', 'Mojica', 'p.mercado@mailmeadow.co.za', 'West Park', 'Rua Samuel Pedroza Véliz 211', '1993/09/04', 12790.15, 60, 'NCJ94824');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (162, 'Debbie', 'Moors', 'o.maas@owlpost.hu', 'Pluméliau', 'Mauddreef 294', '2000/06/16', 87810.3, 31, 'RUL58064');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (163, 'Stephen', 'Delafuente', 'b.espinosa@inboxhaven.cz', 'Athol Park', 'Gran Subida Marcos 497', '1963/06/28', 11246.94, 19, 'FZV30519');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (164, 'Karlie', 'Reséndez', 'n.banuelos@lettercloud.it', 'White River', 'Edward Terrace 405', '1978/07/10', 45221.6, 19, 'NTD39571');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (165, 'Leora', 'Arteaga', 'r.elizondo@parcelnet.co.kr', 'Wellingsbüttel', 'Maximeplantsoen 89', '1957/04/02', 35916.93, 25, 'WZG74869');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (166, 'Adaline', 'Bayer', 'b.diaz@dropletter.it', 'Bassett', 'Chalet Ramón 358', '1962/05/18', 30223, 78, 'LXT27195');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (167, 'Mads', 'Galarza', 'v.becker@parcelnet.com.sg', 'Fruit Hill', 'Carretera Anita Rocha Cepeda 65', '1954/04/22', 30431.26, 42, 'XXR97375');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (168, 'Edyth', 'van Dongen', 'p.perea@sendwise.com.au', 'Zedelgem', 'Old Lane 78', '1967/02/08', 84773.33, 50, 'GUT40625');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (169, 'Erich', 'Ornelas', 'a.degroot@mailnest.com.br', 'Nigrán', 'Cours d''Assas 156', '1953/04/17', 17851.33, 59, 'MMU34252');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (170, 'Gloria', 'Hartmann', 'i.dominguez@postbox.co.za', 'Ottendorf-Okrilla', 'Friedrich-Engels-Str. 108', '1951/02/22', 49256.76, 10, 'AYP97613');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (171, 'Marijn', 'Irizarry', 'n.jansen@pigeonpost.com', 'Meis', 'Rüttersweg 213', '1954/02/10', 38924.63, 83, 'HQZ66557');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (172, 'Hugh', 'Veum', 'r.villarreal@mail.kestrel.tv', 'Yallourn North', 'Hillside Close 29', '1995/12/23', 72019.93, 89, 'BMR11735');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (173, 'Zula', 'Bosch', 'f.wunsch@sendwise.co.jp', 'Plainsboro Center', 'Ronda Soledad Cervantes Núñez 332', '1971/05/19', 71403.1, 42, 'PUE59020');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (174, 'Kaycee', 'Gleason', 'o.carrillo@mailnest.cz', 'Louisburg', 'Lauriedijk 40', '1957/05/04', 89971.56, 3, 'PGG56019');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (175, 'Christelle', 'Gil', 'w.vandeven@pigeonpost.com', 'Bléneau', 'Impasse des Francs-Bourgeois 136', '1967/05/21', 31424, 89, 'LQC37289');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (176, 'Flavio', 'Jiménez', 'm.gallegos@lettercloud.hu', 'Pressig', 'Am Benthal 187', '1987/12/06', 98244.53, 87, 'IPB03560');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (177, 'Nika', 'Gottlieb', 'm.paz@inboxly.com.ar', 'Le Buisson-de-Cadouin', 'Jasmineweg 209', '1984/07/12', 58953.26, 17, 'MEZ74451');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (178, 'Jarne', 'Tromp', 'n.quitzon@pigeonpost.com.mx', 'Ivanhoe East', 'Parvis Aïssa 253', '1971/08/09', 97920.54, 37, 'PTY92499');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (179, 'Anne', 'Dewilde', 'k.chavarria@mailvale.to', 'Rosselange', 'Hannah Parade 188', '1973/04/18', 77291.36, 78, 'UWL92482');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (180, 'Tianna', 'Pouros', 'z.barreto@inboxly.com.mx', 'Auburn Gresham', 'Hagenauer Str. 310', '1997/01/27', 24817.16, 56, 'QLD00889');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (181, 'Crawford', 'Zijlstra', 'e.barraza@sendwise.org', 'Camarzana de Tera', 'van Beeklaan 16', '1987/09/08', 40641.63, 6, 'JRQ13400');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (182, 'Sophia', 'Báez', 'b.roberts@mailnest.com.mx', 'Mākaha', 'N Washington Avenue 413', '1967/02/15', 63337.51, 11, 'KRL77157');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (183, 'Meghan', 'Maldonado', 'e.barreto@postlane.com.ar', 'Paradis', 'Amélieplein 344', '1964/03/10', 61741.22, 53, 'JIX99931');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (184, 'Greg', 'Bañuelos', 'b.kuvalis@mailmeadow.is', 'Hoepertingen', 'de Ruiterstraat 463', '1967/04/24', 32382.29, 89, 'NJA54828');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (185, 'Berniece', 'Borer', 'e.rangel@mailwharf.tk', 'Ridge', 'Jack Square 92', '1980/03/22', 15554.32, 26, 'JRP96866');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (186, 'Dorthy', 'van der Wal', 'p.guerra@letterhub.jp', 'La Bourboule', 'Travesía Eloisa 223', '1994/02/25', 65324.45, 66, 'NGK05100');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (187, 'Abner', 'Morissette', 'u.guardado@stampline.com.sg', 'Maple Shade', 'Christiansen Junction 170', '1984/02/04', 33028.15, 28, 'KVG25781');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (188, 'Bodi', 'Chapa', 't.sedillo@stampline.com.ar', 'Wallsend', 'Calleja Raquel 483', '1994/11/07', 59046.28, 78, 'NQW66880');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (189, 'Matthew', 'Bakker', 'k.tamez@mailbrook.is', 'Tumbarumba', 'Connor Estate Dr 351', '2004/06/11', 66911.22, 14, 'MUB33271');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (190, 'Anjali', 'Beier', 'o.feest@inkpost.fr', 'Saint-Agrève', 'Molenaarstraat 393', '1994/06/27', 13039, 100, 'FKX89028');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (191, 'Tara', 'Kihn', 'g.regalado@mailspring.cz', 'Zalla', 'Woutlaan 297', '1999/03/19', 44634.26, 41, 'MQR54283');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (192, 'Freddy', 'Ponce', 'x.mendez@mailbeam.it', 'Bakersfield', 'Avenida Patricia 444', '1974/09/19', 46564.91, 32, 'AZL59127');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (193, 'Alayna', 'Arce', 'd.vos@mailcrate.tk', 'Fulleda', 'Bowiegracht 253', '1960/01/30', 2253.51, 40, 'IJG00692');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (194, 'Marshall', 'Lemmens', 's.soliz@swiftmail.mn', 'Cropwell Bishop', 'de Jongeweg 109', '1951/12/26', 93881.97, 90, 'TJU06606');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (195, 'Felicita', 'Hickle', 'b.bartoletti@mailpier.cz', 'Saint-Georges-sur-Eure', 'Taylor Loop 382', '1992/06/06', 98456.68, 75, 'KEA45205');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (196, 'Alessia', 'Cremin', 'k.timmermans@postwave.is', 'Aramon', 'Boulevard des Grands Augustins 135', '1975/03/23', 85530.9, 100, 'IIN24582');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (197, 'Jarrell', 'Rosado', 'o.peralta@mailcanyon.to', 'Rising Sun', 'Harris Loop 272', '1978/10/19', 3631.17, 28, 'JIW19146');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (198, 'Edmund', 'Okuneva', 't.dehaan@mailbrook.jp', 'Créhange', 'Oskargracht 499', '1987/01/21', 9684.8, 7, 'EMC79785');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (199, 'Raquel', 'Zapata', 'x.velasco@inboxhaven.is', 'Rennerod', 'The Ridgeway 83', '2001/10/25', 87995.09, 75, 'FSN75484');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (200, 'Megane', 'Porras', 't.cadena@mailtrail.com.sg', 'Pagedale', 'Visserplantsoen 18', '1996/07/01', 55561.32, 83, 'NOJ25020');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (201, 'Luc', 'Willems', 'd.shields@web.postbox.is', 'Groß Quenstedt', 'Shanestraat 365', '1958/09/08', 65790.46, 77, 'RTQ57637');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (202, 'Sanford', 'Vaca', 'n.kilback@dropletter.com.ar', 'Helland', 'Boulevard de Nesle 106', '2003/03/03', 30897.15, 40, 'HTQ64514');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (203, 'Melisa', 'Ruíz', 'y.stehr@quillpost.co.uk', 'Leidersbach', 'Voie de la Barbe 23', '1991/02/11', 44539.21, 71, 'YBX45095');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (204, 'Don', 'van der Linden', 'm.moen@box.quillpost.fr', 'Niederschöneweide', 'Place d''Abbeville 205', '1952/12/22', 73485.24, 57, 'GBB50781');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (205, 'Katherine', 'Barragán', 'd.duran@parcelnet.mn', 'Bodle Street', 'Jonathan Loop 441', '1994/10/08', 40361.43, 75, 'UOP06632');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (206, 'Daija', 'Gorczany', 't.rojo@courierly.co.za', 'Ironwood', 'Noutweg 353', '2005/05/04', 30774.31, 8, 'NQH71866');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (207, 'Juliet', 'Navarro', 'h.shields@mailwharf.ch', 'Sulzbach an der Murr', 'Verhoevenlaan 263', '2000/03/30', 80356.3, 91, 'SGE02868');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (208, 'Juliëtte', 'Pizarro', 'l.aguilera@box.quillpost.is', 'Klein-Winternheim', 'Calle Gerardo Cedillo Soria 423', '1991/11/19', 32531.06, 94, 'BNE61182');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (209, 'Maritza', 'Cassin', 'x.effertz@postbox.cz', 'Hayling Island', 'Jackson Plaza 330', '1969/06/30', 84045.42, 21, 'WHQ45689');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (210, 'Jur', 'Carrero', 'h.sanchez@sendpoint.mn', 'Oosterpark', 'Masía Tomás Romo Zamora 12', '1970/08/23', 34564.72, 87, 'ZTL91002');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (211, 'Jaunita', 'Carrero', 'm.montenegro@mailharbor.cl', 'Othis', 'Extrarradio Elena Tapia Cordero 269', '1959/10/24', 28878.65, 84, 'SES85446');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (212, 'Fermin', 'Rolfson', 'n.centeno@quillpost.hu', 'Grand-Rechain', 'Explanada Martín 484', '1971/10/07', 50514.16, 75, 'WOW12349');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (213, 'Aliza', 'Camacho', 'l.ramos@pigeonpost.net', 'Markfield', 'Danielplantsoen 249', '1983/04/02', 96802.55, 44, 'NTV83144');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (214, 'Juana', 'Deckow', 'l.abrego@mailspring.in', 'Healy', 'Oakfield Road 175', '1998/09/17', 61697.52, 19, 'IMN14421');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (215, 'Alexane', 'Urbina', 'w.acevedo@mailwharf.com', 'Mount Union', 'Ash Road 379', '1953/08/09', 94891.11, 38, 'XKY89128');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (216, 'Katelin', 'Beahan', 'u.nino@postwave.com.au', 'Märkisches Viertel', 'Tiesgracht 252', '2004/12/18', 9024.29, 11, 'FNQ39265');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (217, 'Ahmad', 'Devos', 'w.gallardo@mailfront.se', 'Ummendorf', 'Voie Lakin 274', '2000/11/04', 69039.24, 19, 'ROB94088');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (218, 'Aaliyah', 'Argüello', 'u.puga@postbox.com.mx', 'Manchones', 'Edificio Marcos Haro Mojica 223', '1958/03/25', 68969.99, 40, 'TQK21505');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (219, 'Liene', 'Velásquez', 'b.vaca@mailgrove.se', 'Göhl', 'Barranco Gerardo Olvera Barrientos 273', '1977/01/30', 90718.55, 97, 'EST28980');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (220, 'Nicholas', 'Carter', 'f.dekker@postfield.net', 'Lauben', 'Marenweg 114', '1992/02/18', 1613.15, 65, 'EYO10470');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (221, 'Davi', 'Mann', 'r.aufderhar@postwave.co.jp', 'Ridgecrest', 'Vía Diego 310', '2002/01/07', 24795.7, 89, 'RCG94652');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (222, 'Rylee', 'Hoeger', 'e.chavarria@mailcrate.com.sg', 'Paynesville', 'Parcela Federico 291', '1973/06/07', 95735.08, 93, 'THU45026');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (223, 'Gladyce', 'Segovia', 'l.post@mailspring.com.sg', 'Alforque', 'Ronda Ramona 445', '1975/11/22', 86413.37, 81, 'HWT43460');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (224, 'Cornelis', 'Terlouw', 'u.vanderheyden@letterbay.cz', 'Treffurt', 'Hanneplein 447', '1996/09/20', 74981.83, 66, 'BMV42923');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (225, 'Felipa', 'Pulido', 'j.macejkovic@postridge.ru', 'Brüel', 'Square Koepp 53', '1963/12/10', 65933.44, 82, 'BZY92086');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (226, 'Lucille', 'Montañez', 'm.vergara@pigeonpost.jp', 'Nerva', 'van de Vengracht 239', '1958/08/14', 5088.9, 49, 'JHQ51226');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (227, 'Zander', 'Reyna', 'l.quigley@mailtrail.it', 'San Miguel de la Ribera', 'Cours Zara 165', '1996/05/08', 49943.03, 4, 'OJY23486');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (228, 'Felix', 'Thompson', 'g.vandermeulen@inboxly.fr', 'Ottenburg', 'Heidestr. 88', '2003/06/27', 71168.33, 30, 'RMD26762');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (229, 'Winnifred', 'Sosa', 'u.green@mailcanyon.in', 'Châtres-sur-Cher', 'Thijsstraat 467', '1955/09/17', 12322.73, 29, 'OXQ87013');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (230, 'Enoch', 'Vanegas', 'w.pedroza@letterloft.jp', 'Negrilla de Palencia', 'Salisbury Road 124', '1992/08/18', 33058.25, 24, 'UCT11949');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (231, 'Evangeline', 'Strosin', 'd.baeza@parcelnet.com.mx', 'Stanwood', 'Gabrieldreef 454', '1999/12/19', 93377.53, 96, 'DXZ08860');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (232, 'Mark', 'Rosales', 'k.pouros@dropletter.ru', 'Bouliac', 'Passage Heller 302', '1956/12/29', 75735.08, 80, 'ZRD87852');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (233, 'Nikki', 'Carter', 'p.menendez@relaybox.it', 'Alconada', 'Manforter Str. 246', '1952/11/11', 52030.15, 85, 'CDH29624');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (234, 'Leticia', 'Pizarro', 'h.vanleeuwen@mailorbit.tk', 'Renmark West', 'Municipio Germán 162', '1965/05/17', 24788.06, 1, 'PKB57890');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (235, 'Maartje', 'Stroman', 'p.cole@notebay.jp', 'Le Mayet-de-Montagne', 'Colinlaan 50', '1957/12/01', 12076.89, 16, 'RJU10019');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (236, 'Vern', 'Moore', 'n.perea@sendpoint.it', 'Mogán', 'Terrenos Alejandra Cano Betancourt 251', '1968/02/12', 57956.41, 62, 'HVW94338');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (237, 'Evangeline', 'Hansen', 'p.vanderlinden@pigeonpost.gr', 'Isle of Islay', 'Porte Roberto 288', '1987/11/09', 78506.06, 46, 'QLT77971');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (238, 'Nathan', 'Labadie', 'a.enriquez@letterloft.info', 'Oberpframmern', 'Isla Street 202', '1952/04/23', 84728.94, 44, 'MVB21544');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (239, 'Vicente', 'Borrego', 'k.deckow@mail.kestrel.br', 'Sireuil', 'Vandenbroeckdreef 376', '2001/07/27', 35878.7, 76, 'LFT60977');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (240, 'Brielle', 'Kuiper', 'v.vanloon@postfield.gr', 'Alderson', 'Cole Avenue 464', '1960/07/07', 16006.09, 65, 'ZNG01636');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (241, 'Werner', 'Beltrán', 'l.lomeli@stampline.br', 'Johnstown', 'Teijepark 161', '1964/07/29', 37772.1, 67, 'DPF51697');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (242, 'Orlo', 'Mesa', 'w.pulido@inboxhaven.jp', 'Edcouch', 'Bonner Str. 193', '1972/12/11', 14824.64, 23, 'FNK72329');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (243, 'Moises', 'van der Heijden', 'y.kramer@mailtrail.co.uk', 'Molenbeek-Wersbeek', 'Rue Kutch 11', '1956/12/17', 65285.55, 57, 'DLK18129');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (244, 'Herminio', 'Velázquez', 'w.cano@relaybox.tv', 'Saint-Martin-Lalande', 'Rose Loop 301', '1989/03/06', 21144.77, 41, 'MTK20084');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (245, 'Kevon', 'Tórrez', 't.muro@mailpier.org', 'Elorz', 'Explanada Marta Mondragón Montero 70', '1976/11/03', 73608.73, 85, 'OBO89776');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (246, 'Rahul', 'Quintanilla', 'u.streich@mailorbit.ru', 'San Francisco', 'Lado Yolanda Carreón Valladares 153', '1973/05/08', 65699.63, 25, 'RAC35236');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (247, 'Mariela', 'Barrientos', 'a.madrigal@mailharbor.ch', 'Guiscriff', 'Hayden Pass 157', '1999/04/25', 18652.59, 27, 'WBQ22440');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (248, 'Kaci', 'Núñez', 'd.velasquez@lettercloud.nl', 'La Gaubretière', 'Aldea Roser 429', '1998/11/17', 59907.53, 21, 'ITF03159');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (249, 'Ansel', 'Lockman', 'u.wouters@letterhub.hr', 'Veradale', 'Cornelissenstraat 330', '1954/11/27', 66742.68, 32, 'SWX66411');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (250, 'Marco Antonio', 'Michiels', 'h.romero@relaybox.com.sg', 'White Hills', 'Stanton-Mitchell Crescent 138', '1976/08/24', 71846.49, 81, 'VUF84494');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (251, 'Kellen', 'VonRueden', 'e.kreiger@letterloft.is', 'Trausnitz', 'Beier Crescent 107', '1963/07/14', 78375.02, 64, 'EXJ48356');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (252, 'Ezequiel', 'Schamberger', 'h.vanginneken@box.quillpost.hu', 'Mariekerke', 'Rue Adam 286', '1974/09/16', 78291.38, 36, 'ALS84942');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (253, 'Enoch', 'Steuber', 's.apodaca@lettercloud.mn', 'Briton Ferry', 'Diedenhofener Str. 333', '1983/12/11', 83034.46, 57, 'GBA17602');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (254, 'Eleanor', 'Fajardo', 'v.wunsch@swiftmail.com.au', 'Villiers-sur-Loir', 'Travesía Eloisa 208', '1953/07/05', 813.49, 77, 'JBC77588');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (255, 'Theodore', 'Valles', 'd.enriquez@mail.kestrel.in', 'Balhannah', '11th Street 217', '1998/09/10', 28075.54, 69, 'VFV79290');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (256, 'Eleonora', 'Chavarría', 's.gutmann@mailharbor.com', 'Perkins', 'Rue du papier plié 48', '1980/07/23', 25942.7, 36, 'YJM75032');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (257, 'Shemar', 'Alcaraz', 'f.valdivia@notebay.mn', 'Pozoblanco', 'University Avenue 15', '1950/07/26', 13665.87, 46, 'PPS81432');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (258, 'Oral', 'Tijerina', 'h.cordova@mailmeadow.au', 'Marroquina', 'Voie Olson 400', '1972/09/01', 98392.06, 80, 'BHX61305');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (259, 'Mateo', 'Aguayo', 'h.gerritsen@postfield.fr', 'Quimper', 'Place de l'' Empereur 373', '1990/07/23', 3791.94, 90, 'VLA16602');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (260, 'Julianne', 'Perea', 'v.schowalter@notebay.hu', 'Pouilly-lès-Feurs', 'George Street 104', '1973/08/16', 1344.84, 6, 'HGC04933');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (261, 'Serenity', 'Soto', 't.enriquez@notewire.com.br', 'Córdoba', 'Impasse cronque 327', '1973/04/22', 23327.53, 37, 'VUG76365');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (262, 'Landen', 'Kuphal', 'k.urbina@mail.kestrel.nl', 'Graben-Neudorf', 'Impasse de Solférino 197', '1959/05/31', 23804.27, 50, 'KCC32611');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (263, 'Callie', 'Cantú', 'd.veliz@mailorbit.co.kr', 'Morbach', 'David Summit 457', '1992/01/25', 33164.53, 37, 'IXD73829');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (264, 'Benjamín', 'Polanco', 'u.toy@mailvale.au', 'Cardenden', 'Basplein 20', '1954/11/27', 94005.53, 89, 'BRR31169');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (265, 'Tyler', 'Terán', 'e.rodriguez@notebay.com.sg', 'St Kilda West', 'Daanpark 202', '1993/02/19', 89406.32, 42, 'SIX62530');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (266, 'Deondre', 'Pacheco', 'e.walker@mailspring.gr', 'Rheden', 'The Mews 489', '1958/01/29', 4890.4, 64, 'OTS16651');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (267, 'Julius', 'Rodriguez', 'r.mota@web.postbox.de', 'Kirchdorf am Inn', 'Lisapark 322', '1981/11/02', 79623.64, 1, 'SKC13109');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (268, 'Ãmer', 'Prosacco', 'p.buckridge@box.quillpost.org', 'Commer', 'Boulevard des Saussaies 9', '1951/09/16', 24644.4, 99, 'ZVE83118');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (269, 'Lora', 'McGlynn', 'a.espino@postwave.it', 'Böhmenkirch', 'Lunestraat 26', '1979/12/14', 46172.91, 63, 'OPI38730');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (270, 'Freya', 'Robledo', 'i.resendez@postbox.com.br', 'Chitenay', 'Bosmanlaan 53', '2002/07/26', 74296.37, 32, 'NAZ78118');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (271, 'Axel', 'Amador', 'v.stamm@postbox.in', 'Bondues', 'Bloque Elisa 252', '1958/09/03', 86577.15, 77, 'GZW09743');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (272, 'Saar', 'Samaniego', 'v.carrero@notewire.jp', 'Ossett', 'Ferrocarril Roberto 398', '2000/02/21', 98380.55, 46, 'KDW17076');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (273, 'Marcos', 'Cremin', 'a.mondragon@mailbrook.co.jp', 'Upton upon Severn', 'Mueller Pass 104', '1971/01/28', 32969.26, 14, 'FRY35743');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (274, 'Nasir', 'Roldán', 'u.corral@parcelnet.net', 'Winden', 'Emmapark 13', '1986/10/28', 12661.24, 16, 'UTR60770');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (275, 'Malik', 'Chavarría', 'z.solorzano@web.postbox.de', 'Andover', 'Im Friedenstal 442', '1980/01/20', 21597.97, 78, 'GPZ23194');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (276, 'Dean', 'Gibson', 'v.dubuque@mailharbor.jp', 'Nienburg/Saale', 'Emmyweg 102', '1959/08/15', 36919.92, 51, 'HBW85418');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (277, 'Keanu', 'Roob', 'm.connelly@mailtrail.de', 'Grebenau', 'Lunaplein 132', '1997/10/08', 33396.13, 37, 'YVN78167');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (278, 'Russell', 'Zamudio', 'b.farrell@dropletter.mn', 'Baraboo', 'N Market Street 312', '1983/05/09', 99804.79, 51, 'NNN22527');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (279, 'Olivia', 'Goossens', 'h.price@mailorbit.com.mx', 'Hybla Valley', 'Puerta Sergi Villaseñor Altamirano 454', '1976/08/19', 21611.59, 53, 'ZTZ07603');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (280, 'Buck', 'Franecki', 'i.driessen@maildock.de', 'Gehrde', 'Manuellaan 86', '1999/05/13', 32742.93, 65, 'EQK60786');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (281, 'Freddie', 'Caraballo', 'u.apodaca@mailnest.in', 'Rockmart', 'Roosweg 162', '1955/09/20', 20500.57, 22, 'KHJ15482');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (282, 'Jasmine', 'Lebrón', 'q.herzog@dropletter.com.br', 'Blairgowrie', 'Rowangracht 181', '2001/09/18', 47914.91, 59, 'HNR20158');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (283, 'Haylie', 'Robledo', 'f.macejkovic@notebay.com', 'Sisteron', 'Quai Hirthe 198', '1958/10/02', 33083.5, 13, 'OHS17669');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (284, 'Louay', 'Alva', 'u.padron@stampline.au', 'Kerkdriel', 'Bajada Mariana 338', '1964/11/23', 86291.88, 88, 'YEL37998');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (285, 'Christina', 'Carrillo', 'w.venegas@box.quillpost.co.za', 'Gloucester', 'Lyamweg 73', '1979/07/16', 963.4, 26, 'QXC57804');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (286, 'Nouri', 'Magaña', 'n.murillo@mailfront.in', 'Hagen im Bremischen', 'Hüscheider Gärten 109', '1971/01/09', 55735.18, 73, 'DAF47258');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (287, 'Gunnar', 'Valdez', 'y.ocasio@swiftmail.se', 'Rosetta', 'Aldea José Luis Lucero Medina 392', '1998/12/05', 58206.74, 41, 'UZY21780');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (288, 'Jacey', 'Fritsch', 'w.sipes@dropletter.ch', 'Silver Creek', 'Am Kemperstiegel 338', '1976/07/19', 50158.48, 89, 'ZEZ21833');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (289, 'Collin', 'Keebler', 'm.hayes@owlpost.it', 'Villers-le-Temple', 'Quinnweg 41', '1977/04/09', 59286.75, 90, 'XVT97081');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (290, 'Isabel', 'Wilkinson', 'r.powlowski@postbox.mn', 'Loven', 'Ferry Road 307', '2002/06/13', 44752.34, 54, 'LEL42162');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (291, 'Evans', 'Crist', 't.calvillo@relaybox.ch', 'els Pallaresos', 'Loulaan 33', '1990/05/12', 98089.37, 17, 'JIU58355');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (292, 'Bente', 'Yundt', 'w.macias@mailbrook.gr', 'Verdi', 'Victoria Street 24', '1963/12/13', 77271.38, 25, 'AQO17729');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (293, 'Elias', 'Carter', 'u.valdez@dropletter.mn', 'Whitmore Village', 'Collins Meadow 4', '2004/11/23', 98981.53, 60, 'QFM49873');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (294, 'Coy', 'Olivera', 'j.mills@mailharbor.org', 'Greifenberg', 'Impasse Saint-Séverin 182', '1979/09/18', 6383.8, 6, 'ZSL16647');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (295, 'Emiliano', 'Tamez', 'o.mertz@maildock.net', 'Chauvé', 'Partida Esperanza Feliciano Navarrete 369', '1965/06/05', 95942.03, 32, 'NCX90398');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (296, 'Evie', 'O''Hara', 'c.jacobs@postbox.in', 'Grove Hill', 'Jack Junction 262', '1984/07/17', 59083.61, 54, 'ZBQ81158');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (297, 'Brendan', 'Bashirian', 'v.fernandez@box.quillpost.ru', 'Staindrop', 'Glorieta Cristián Mayorga Valenzuela 135', '1968/10/25', 88754.93, 5, 'LXU06603');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (298, 'Elda', 'Naranjo', 'p.tamayo@swiftmail.se', 'West Lake Hills', 'Jadastraat 303', '1989/08/04', 46165.13, 100, 'ROM76506');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (299, 'America', 'Monroy', 'g.rocha@box.quillpost.net', 'Rieschweiler-Mühlbach', 'Maple Street 365', '1966/03/09', 82265.36, 11, 'FDI96608');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (300, 'Mervin', 'Metz', 'm.mol@pigeonpost.se', 'Desloge', 'Lanadreef 317', '1982/01/24', 73760.15, 65, 'BBC85854');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (301, 'Brando', 'Abbott', 't.crooks@lettercloud.nl', 'Cendejas de la Torre', 'Avenue de Vaugirard 306', '2000/05/14', 5697.93, 35, 'ZDC44784');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (302, 'Kariane', 'Lockman', 'r.zboncak@mailtrail.org', 'Reinholds', 'Barrio Ignacio Ruíz Portillo 370', '1968/06/02', 23937.54, 92, 'SOK24523');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (303, 'Alexandrea', 'D''Amore', 'e.huels@postcove.info', 'Rogersville', 'Allée Delesseux 169', '1970/11/14', 17037.56, 29, 'UXM28180');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (304, 'Dameon', 'Bashirian', 't.johnson@letterhub.ru', 'Luque', 'Daveygracht 317', '1993/01/25', 26365.37, 83, 'QYR14602');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (305, 'Adolfo', 'Márquez', 'l.espinosa@mailnest.it', 'Salernes', 'Isaiahplantsoen 63', '1990/04/25', 81472.84, 19, 'ZFD96144');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (306, 'Araceli', 'Parra', 'o.herrera@inboxly.ru', 'Sariegos', 'Declercqdreef 185', '1964/08/02', 2035.46, 38, 'IGE92643');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (307, 'Veerle', 'Dooley', 'q.dewit@relaybox.jp', 'Völklingen', 'Walter Track 88', '1988/05/26', 35901.87, 31, 'GMA64000');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (308, 'Hudson', 'Kuphal', 'd.bogisich@postcove.co.kr', 'Moabit', 'In der Dasladen 226', '1961/05/28', 97050.57, 1, 'DNI65371');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (309, 'Bryana', 'Hand', 'y.polanco@mailbrook.it', 'Cergy', 'Voie Chair et Pain 87', '1963/05/08', 38500.69, 8, 'AEM35113');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (310, 'Mart', 'Velasco', 'f.loya@maildock.ru', 'Albert', 'Ryan Avenue 115', '1953/01/11', 87473.93, 17, 'XID67169');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (311, 'Sem', 'Abernathy', 'g.zulauf@mailwharf.tk', 'Lambesc', 'Quai Bert 49', '1984/11/13', 90354.07, 51, 'XVY22924');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (312, 'Maegan', 'Gerritsen', 'p.baumbach@courierly.com.au', 'Lambton', 'Impasse Monsieur-le-Prince 311', '2000/09/23', 78241.43, 89, 'ARU26023');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (313, 'Dina', 'Fernández', 'u.hahn@pigeonpost.info', 'Alsfeld', 'Conjunto María Luisa Caballero Zúñiga 171', '2004/08/06', 43148.86, 49, 'RLS60150');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (314, 'Brooke', 'Jaskolski', 'h.schneider@postcove.tv', 'Humboldtkolonie', 'van Ginnekenlaan 69', '1985/09/30', 72136.17, 46, 'SPR76016');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (315, 'Candido', 'Gottlieb', 'i.cotto@mailfront.cz', 'Couvin', 'S Central Avenue 75', '1978/01/20', 92929.95, 28, 'LUF98270');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (316, 'Alysa', 'Cornejo', 'l.veliz@postbox.se', 'Moret-sur-Loing', 'Neukronenberger Str. 112', '1985/01/02', 24825.59, 16, 'RFW39271');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (317, 'Nadine', 'van Dijk', 'm.kautzer@mailharbor.ch', 'Zagra', 'Jesse Run 182', '1962/02/09', 42918.49, 4, 'HSG91253');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (318, 'Evans', 'Sedillo', 'h.west@sendwise.com.sg', 'Fontaine', 'Wupperstr. 459', '1950/04/18', 82961.09, 3, 'BLN57181');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (319, 'Jef', 'Ryan', 'm.camarillo@stampline.co.jp', 'West End-Cobb Town', 'Davies Court 245', '1963/11/30', 62392.87, 31, 'WRC06844');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (320, 'Dortha', 'Wuckert', 'o.salgado@mailgrove.br', 'Castellfollit del Boix', 'Danipark 407', '1978/12/30', 96340.09, 72, 'NJZ14293');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (321, 'Alana', 'Terán', 'b.barragan@mailnest.tv', 'Sora', 'Solar Iván 33', '1989/05/15', 12632, 72, 'XIK61050');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (322, 'Florian', 'Kutch', 'e.fajardo@mailpier.ru', 'Saint-Thuriau', 'Bobbigracht 173', '2000/04/09', 20130.71, 41, 'ASC30296');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (323, 'Rubye', 'Solano', 'y.guerra@sendwise.info', 'Sippy Downs', 'Rue de la Harpe 172', '1955/01/29', 66921.23, 68, 'JYS03265');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (324, 'Jort', 'Barrientos', 'c.melgar@mailfront.net', 'East Wenatchee', 'Judaweg 187', '1996/10/10', 96158.86, 81, 'QQP25840');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (325, 'Pauline', 'Sierra', 'h.valles@mailharbor.com.br', 'Somain', 'Devindijk 151', '1967/10/17', 99620.64, 7, 'KGB53241');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (326, 'Jayden', 'Regalado', 't.bos@maildock.com.au', 'Fourqueux', 'Lunaplein 45', '1977/11/04', 5257.78, 12, 'QGE33091');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (327, 'Elinore', 'Bakker', 'z.leiva@mailvale.br', 'Kingsthorpe', 'Pine Close 467', '1963/05/15', 66295.95, 15, 'JXI45472');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (328, 'Daisha', 'van der Velde', 'q.jacobi@sendwise.in', 'Gaylord', 'In der Dasladen 118', '1984/03/20', 20680.26, 23, 'BKP30085');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (329, 'Laurie', 'Argüello', 'j.sanabria@box.quillpost.br', 'Saint-André-des-Eaux', 'Drève Maëlle 446', '1993/03/21', 61911.89, 34, 'GOD52193');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (330, 'Mohammad', 'Dueñas', 'c.solano@owlpost.de', 'Arnas', 'Burgstr. 318', '1956/03/23', 21573.16, 81, 'NOF64934');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (331, 'Lois', 'Casanova', 'k.oosterhuis@pigeonpost.org', 'Frenchs Forest', 'Extrarradio Pedro 206', '1982/04/10', 57088.01, 27, 'IJY04375');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (332, 'Cale', 'Pfeffer', 'v.bernier@postlane.com.mx', 'Reichardtswerben', 'Molly Parade 15', '1969/07/02', 2514.57, 54, 'KPU62077');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (333, 'Hattie', 'Quesada', 'd.ziemann@stampline.jp', 'North Perth', 'Conjunto Reina Loya Montero 282', '1966/06/03', 19417.06, 71, 'KGT01725');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (334, 'Twan', 'Zijlstra', 'b.wisoky@mailnest.com.sg', 'Acme', 'Camino Marisol Solís Grijalva 119', '1998/03/09', 59113.41, 46, 'CSR40523');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (335, 'Tre', 'van Veen', 'b.melgar@owlpost.hr', 'Villanueva de la Torre', 'Passage du roi 404', '1969/06/21', 15845.9, 64, 'VLQ13295');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (336, 'Soledad', 'O''Connell', 'u.maggio@owlpost.com.sg', 'Foz', 'Imogen Track 309', '1989/08/13', 51671.5, 23, 'ALH05479');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (337, 'Monty', 'Crist', 'q.laboy@mailfront.com.ar', 'Wishaw', 'Rincón María Luisa 438', '1967/08/08', 94118.76, 43, 'LWA65150');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (338, 'Terence', 'Almaráz', 'p.banuelos@pigeonpost.com.br', 'Aische-en-Refail', 'Norfolk Road 424', '1970/07/19', 57908.23, 60, 'JTS96438');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (339, 'Madelyn', 'Puente', 'c.verhoeven@postbox.com.sg', 'Commandeurs', 'van de Bergweg 477', '1997/04/25', 44283.18, 100, 'IAZ83218');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (340, 'Francisca', 'Price', 'm.carroll@relaybox.gr', 'Villanueva del Conde', 'Durgan Street 13', '1960/11/05', 99747.63, 87, 'UCZ29285');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (341, 'Watson', 'Leiva', 'o.delrio@postridge.hu', 'Quakers Hill', 'Aldea Andrea 88', '1958/11/22', 50258.34, 8, 'IFD35315');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (342, 'Vince', 'DuBuque', 'h.brouwer@mail.kestrel.com.mx', 'South Bank', 'Jardines Cristóbal Hinojosa Esquivel 29', '1974/09/11', 53167.98, 44, 'WQI32986');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (343, 'Alessandra', 'Abbott', 'n.collins@postbox.jp', 'Viry-Noureuil', 'Willemsplein 219', '1955/05/04', 9465.93, 53, 'IRO85217');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (344, 'Jeanne', 'Pelayo', 'e.blanco@postridge.com.au', 'Espeja de San Marcelino', 'Claire Run 195', '1997/04/17', 44113.97, 39, 'EKA93348');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (345, 'Tatum', 'Marquardt', 'p.camarillo@letterbay.com.ar', 'Edgewater', 'Soofplantsoen 261', '1990/11/07', 45523.49, 70, 'MAE42934');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (346, 'Boet', 'Escobedo', 't.preciado@mailwharf.com.mx', 'Kortessem', 'Ivyweg 15', '1993/01/22', 17471.22, 13, 'QTC88647');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (347, 'Nat', 'Aponte', 'q.montez@postbox.co.jp', 'Hawai‘i Kai', 'Corstenstraat 264', '1980/10/03', 93000.29, 93, 'CHJ25631');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (348, 'Fleur', 'Rivera', 'y.hand@postbox.co.kr', 'Mammoth', 'Park Avenue 446', '2001/05/07', 95103.47, 17, 'BMC29392');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (349, 'Noelia', 'Baumbach', 'z.kuhn@box.quillpost.hr', 'Barnstädt', 'Bode Meadow 312', '1960/12/20', 69235.65, 99, 'OQD03530');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (350, 'Hermina', 'Banda', 'b.alcaraz@quillpost.co.kr', 'Kempsey', 'Inayaweg 222', '1983/08/19', 5952.14, 86, 'EPI89231');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (351, 'Clara', 'Rascón', 'k.vanbeek@swiftmail.hr', 'Villaescusa de Roa', 'Warnowstr. 55', '1992/12/16', 27219.89, 70, 'TQF02789');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (352, 'Gladys', 'van den Broek', 'a.porras@postwave.com.sg', 'Bardstown', 'Allée Hilpert 345', '1982/03/21', 12198.47, 29, 'UMC50597');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (353, 'Humberto', 'Hartmann', 'v.fay@notebay.com.sg', 'Groß Pankow', 'Quai des Faisans 393', '1988/03/04', 87537.58, 52, 'NUU84908');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (354, 'Suzanne', 'Leuschke', 'e.urrutia@stampline.tk', 'Ko ʻOlina-Honokai Hale', 'Rue de Vaugirard 215', '1974/06/14', 99488.11, 14, 'KRT63998');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (355, 'Dominick', 'Maestas', 'y.tirado@mail.kestrel.mn', 'Vieille-Toulouse', 'Gabrieldreef 319', '1956/01/08', 48373.47, 26, 'BEH02622');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (356, 'Imelda', 'Crooks', 'g.dietrich@postbox.com.mx', 'Hilton', 'Parvis Irina 433', '1982/05/31', 57218.23, 71, 'AHJ88729');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (357, 'Jazzlynn', 'Towne', 'q.alba@mailcrate.is', 'Deshler', 'Boulevard Du Sommerard 419', '2003/04/23', 87580.81, 87, 'PCU93243');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (358, 'Sallie', 'Rivero', 'n.rascon@maildock.br', 'La Mirada', 'Cole Track 250', '1990/02/13', 44887.15, 91, 'KYR86697');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (359, 'Wilber', 'Labadie', 'a.fritsch@mailspring.in', 'Werdervorstadt', 'Junoplantsoen 28', '1973/03/12', 31812.24, 19, 'OSJ28066');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (360, 'Clemente', 'Gil', 'p.shanahan@mailspring.co.za', 'Cana', 'Callum Plaza 178', '2004/03/30', 28506.42, 41, 'QEF04039');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (361, 'Tressie', 'Sepúlveda', 'r.stracke@mailorbit.gr', 'Noisy-le-Roi', 'de Boerstraat 40', '1955/08/27', 20713.15, 88, 'ZYF31217');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (362, 'Mabel', 'Kessler', 'e.salcido@dropletter.tk', 'Roncherolles-sur-le-Vivier', 'Layla Circle 249', '1978/04/17', 6075.45, 76, 'ROT18145');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (363, 'Elaina', 'Roybal', 'i.paredes@mailridge.cz', 'Marum', 'Noraweg 374', '1989/05/31', 41177.51, 36, 'HCM88691');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (364, 'Casper', 'Curiel', 'l.green@mailwharf.it', 'Mühl Rosin', 'Grange Road 444', '1992/04/30', 12118.63, 65, 'UKJ71500');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (365, 'Cheyanne', 'Orozco', 'o.sporer@postlane.se', 'Frisco', 'W Broad Street 104', '1963/06/03', 48666.24, 78, 'EBC55437');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (366, 'Hafsa', 'Toy', 'm.noriega@notebay.ru', 'Depoe Bay', 'Rambla Rubén 264', '1960/03/03', 2284.89, 15, 'USE29052');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (367, 'Branson', 'Jáquez', 'd.groothuizen@postlane.se', 'Gantt', 'Sección Antonia 234', '1997/10/15', 69588.09, 16, 'ZXG74083');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (368, 'Geovanny', 'Hamill', 'f.vigil@sendpoint.com.au', 'Central City', 'Parcela Estela 464', '1984/02/03', 22009.86, 10, 'UDH96766');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (369, 'Vince', 'Janssens', 'l.krajcik@owlpost.com.br', 'Ina', 'Quai Lynch 134', '1960/04/01', 82742.97, 43, 'LHU53099');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (370, 'Macy', 'Partida', 'm.delao@web.postbox.cz', 'Dulles Town Center', 'Hazel Close 446', '1957/01/08', 53240.48, 52, 'LCE17646');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (371, 'Addie', 'Cedillo', 'l.stiedemann@mailmeadow.ru', 'Wangenies', 'Avenue Charlemagne 138', '1966/02/10', 83827.83, 69, 'RCI23290');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (372, 'Saul', 'Carrasco', 'q.trujillo@web.postbox.se', 'Nohanent', 'Maredijk 302', '1980/04/04', 44222.04, 5, 'BWX07874');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (373, 'Carol', 'Batz', 'r.ruecker@postbox.co.za', 'Cwmafan', 'Verstraetepark 288', '1957/09/15', 30005.02, 45, 'FDI34748');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (374, 'Kelsi', 'van de Ven', 'g.valverde@postlane.net', 'Witzenhausen', 'Heisterbachstr. 17', '1972/08/29', 21347.89, 54, 'LUM29933');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (375, 'Yassir', 'Cortés', 't.zboncak@mailspring.hu', 'New Dorp', 'Oaklands 241', '1987/05/09', 68533.14, 93, 'YTU74679');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (376, 'Melyna', 'Morissette', 'i.alcala@mailorbit.tv', 'San Antonio Abad', 'Grace Estate Dr 327', '1983/05/12', 81071.49, 61, 'YJR87617');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (377, 'Berta', 'O''Kon', 'd.sandoval@mailharbor.com.mx', 'Ipplepen', 'Stokes Pass 333', '1971/10/17', 39460.38, 45, 'SQY62071');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (378, 'Louis', 'Miramontes', 'n.blom@mailvale.info', 'Willunga', 'David Mall 235', '1975/12/17', 59880.99, 30, 'PUU64361');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (379, 'Adam', 'Olvera', 'f.parker@mailcrate.tv', 'Koudekerke', 'Heymannstr. 292', '1982/03/01', 70380.45, 91, 'RRR41321');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (380, 'Sterre', 'Schowalter', 'c.leuschke@letterbay.co.jp', 'Altenkunstadt', 'Riera Francisca Santillán Carreón 180', '1980/03/27', 94336.44, 86, 'XCH87084');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (381, 'Hazel', 'de Wit', 'r.rivas@letterhub.au', 'Saint-Nicolas', 'Morrisdijk 116', '2005/06/08', 41250.83, 22, 'XWP49420');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (382, 'Kaitlyn', 'den Adel', 'v.quesada@mailmeadow.co.jp', 'Pine Crest', 'Höhenstr. 365', '1995/05/07', 51169.29, 46, 'QUC23234');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (383, 'Mia', 'Parra', 'g.mitchell@letterloft.tv', 'Hormilleja', 'White Lane 99', '1961/05/17', 40273.73, 94, 'CGJ37210');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (384, 'Laura', 'Escalante', 'm.willms@mailnest.co.kr', 'Brindas', 'Galerie Girard 241', '1980/07/11', 49444.56, 8, 'ECY52705');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (385, 'Danyka', 'Zayas', 'q.arreola@owlpost.de', 'Gimialcón', 'Puente Josep Espinosa Guardado 24', '1974/12/29', 93839.41, 87, 'SUG05752');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (386, 'Roy', 'Schaefer', 'g.gracia@web.postbox.to', 'Saint-Sauveur', 'Wacholderweg 146', '1989/04/19', 54785.45, 43, 'BVG77666');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (387, 'Raegan', 'Girón', 'x.rosado@sendwise.in', 'Villers-le-Lac', 'Peetersstraat 500', '1952/07/01', 79532.02, 77, 'OWA90179');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (388, 'Dejuan', 'Alemán', 'c.madrigal@mailtrail.jp', 'Bad Wurzach', 'Neukronenberger Str. 101', '1999/03/05', 60660.43, 91, 'XRZ64298');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (389, 'Annabel', 'Willemsen', 'd.steuber@maildock.cl', 'Lethbridge Park', 'Piet-Mondrian-Str. 462', '1972/10/02', 24197.97, 8, 'OWI35872');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (390, 'Bret', 'Hahn', 'r.santacruz@mailnest.com.ar', 'Trévoux', 'Barranco Jaime Longoria Alemán 263', '1996/11/08', 48732.84, 63, 'JCI47211');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (391, 'Deja', 'Renner', 'i.ruiz@parcelnet.gr', 'Lathrup Village', 'Glorieta Víctor 330', '1982/03/23', 80076.85, 78, 'TXA45208');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (392, 'Alexandria', 'Moya', 'f.herrera@mailnest.com.au', 'Blaugies', 'Tieslaan 30', '1982/12/07', 31273.02, 54, 'ZXC87075');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (393, 'Abraham', 'Scholten', 'q.correa@lettercloud.in', 'Vix', 'Vía Pública Mariano Luevano Zepeda 317', '1969/06/08', 77994.67, 24, 'RRH72404');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (394, 'Leta', 'Castellanos', 'g.luettgen@mailwharf.fr', 'Zelienople', 'Boulevard Bodenbroeck 312', '1952/02/08', 74632.94, 59, 'QIA63540');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (395, 'Rosa', 'Galarza', 'd.rascon@sendpoint.co.uk', 'Lackawanna', 'E Bridge Street 396', '2002/12/02', 71619.82, 18, 'HEL93017');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (396, 'Calista', 'Hodkiewicz', 'b.zapata@sendpoint.co.za', 'Neuehrenfeld', 'Isaplantsoen 444', '1960/11/09', 783.24, 92, 'ANX62754');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (397, 'Dominique', 'Kihn', 'j.ponce@notewire.mn', 'Prague', 'Niederfeldstr. 427', '1964/09/05', 54781.4, 67, 'TSW70704');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (398, 'Kelsi', 'Terán', 'x.sanford@mailnest.ch', 'Villarejo', 'Escalinata Mariana Guajardo Limón 270', '2002/09/10', 79912.94, 19, 'TWH53066');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (399, 'Alessandro', 'Deleón', 'y.vanderlinden@mailcanyon.gr', 'Totteridge', 'Place de la Victoire 436', '1987/02/19', 63850.07, 19, 'YTK08581');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (400, 'Meryem', 'Rutherford', 'g.rosenbaum@mailtrail.net', 'Little Marlow', 'Boulevard de la Pompe 373', '1970/10/23', 88091.42, 91, 'INJ00568');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (401, 'Manley', 'Murazik', 's.ledesma@notebay.com.au', 'Villeneuve-lès-Maguelone', 'Municipio Raúl Ramos Acevedo 51', '1969/07/28', 59181.4, 78, 'ACS90119');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (402, 'Mónica', 'García', 'q.rutherford@mailbrook.in', 'Camarzana de Tera', 'Nathanpark 466', '1988/04/27', 62993.16, 85, 'CAL74475');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (403, 'Dandre', 'Wuckert', 'v.pizarro@notebay.ru', 'Agaete', 'Mercado Clara Marín Sepúlveda 96', '1966/02/06', 90621.77, 21, 'KRO39616');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (404, 'Benito', 'van den Broek', 'j.doyle@sendpoint.com.mx', 'Grand Junction', 'Barranco Luz 435', '1985/12/13', 30684.75, 51, 'TVF88859');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (405, 'Waldo', 'Lozano', 'q.verdugo@mailgrove.ch', 'Newtown Grant', 'Lara Track 337', '1989/02/10', 40076.67, 27, 'EBR18994');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (406, 'Lafayette', 'Jonker', 'd.brito@sendpoint.in', 'Indialantic', 'Oak Avenue 45', '1983/03/29', 16474.59, 68, 'TAY29074');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (407, 'Elva', 'Conn', 'n.balderas@postridge.it', 'Benshausen', 'Edificio David Huerta Iglesias 393', '1956/03/23', 52141.62, 4, 'KKQ97136');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (408, 'Safa', 'Effertz', 'h.cormier@letterhub.co.za', 'Caudebec-lès-Elbeuf', 'Passage Heller 298', '1953/04/02', 36824.91, 1, 'RAK92218');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (409, 'Celia', 'Arellano', 'f.arenas@mailbeam.com.au', 'Fox Run', 'Jacob Mews 291', '2004/09/27', 36795.49, 32, 'HXI49810');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (410, 'Deen', 'Almonte', 'c.lowe@mail.kestrel.gr', 'Beaumetz-lès-Loges', 'Kaiserstr. 443', '1998/10/06', 72326.42, 70, 'FLP60369');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (411, 'Jaleel', 'Desmet', 'f.bakker@stampline.nl', 'Gloversville', 'Elisedreef 189', '1997/08/05', 62156.38, 5, 'IXQ18081');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (412, 'Isom', 'Schamberger', 'p.tejeda@mailnest.de', 'Cabrera de Mar', 'Partida Víctor 154', '1999/12/26', 21735.43, 20, 'ZAM51869');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (413, 'Milan', 'Beahan', 'y.palacios@box.quillpost.com.au', 'Portvendres', 'Ronda Isabel 245', '1956/10/26', 21299.95, 79, 'UNI95816');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (414, 'Hira', 'Quintanilla', 'q.ward@sendwise.cl', 'Agudo', 'Viktor-Meyer-Str. 350', '1965/10/02', 41073.46, 1, 'KFD33153');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (415, 'Brent', 'Perea', 's.aguirre@mailnest.com', 'Twechar', 'Röttgerweg 154', '1968/06/24', 88140.34, 35, 'OYM69453');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (416, 'Luz', 'Pichardo', 'e.jonker@mailcanyon.cl', 'Talty', 'Elijah Crescent 185', '1968/03/25', 55789.3, 54, 'XSD25102');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (417, 'Xzavier', 'Terán', 'i.saavedra@letterhub.to', 'Phippsburg', 'Peter-Joseph-Lenné-Str. 328', '1951/02/22', 43373.43, 36, 'JBZ25942');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (418, 'Jill', 'Yundt', 'w.murazik@mailorbit.ch', 'Rahm', 'Maple Close 182', '1997/02/15', 61983.7, 99, 'QZM90700');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (419, 'Lauren', 'Mena', 'y.bauch@postwave.ch', 'Topeka', 'Bergstr. 242', '1959/10/30', 96482.82, 2, 'CZK39395');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (420, 'Friedrich', 'Gámez', 'k.bartoletti@courierly.in', 'Humanes de Madrid', 'Allée Delesseux 33', '1957/05/17', 4696.39, 37, 'CTN02968');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (421, 'Kirsten', 'Véliz', 'e.cardona@courierly.co.jp', 'Neuenhagen', 'Rietmanplantsoen 432', '1961/06/11', 72808.08, 78, 'VTM25612');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (422, 'Miriam', 'Mills', 'g.vandeveen@mailspring.to', 'Leeuwen', 'Parvis Marcadet 48', '1978/05/11', 41255.79, 49, 'OYL97986');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (423, 'Kaylin', 'Molina', 'm.posada@inboxhaven.it', 'Alcolea de Cinca', 'Boulevard Charlemagne 151', '1977/10/07', 96675.7, 26, 'QWH86082');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (424, 'Emelie', 'Verbeek', 'u.larson@mailspring.se', 'Winston-Salem', 'Jackplein 266', '1970/08/08', 78691.01, 8, 'KDV03482');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (425, 'Myrtle', 'González', 'c.munguia@mailcrate.cz', 'Herzlake', 'Barrio Sancho 181', '1979/11/15', 43592.35, 2, 'ELO86813');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (426, 'Betsy', 'Adorno', 'x.florez@mailvale.com.sg', 'Califon', 'Sector Ángel 220', '1997/12/22', -793.45, 98, 'AQW46527');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (427, 'Emerald', 'Villegas', 'w.jaimes@postbox.jp', 'Great Bentley', 'Nandstraat 298', '1982/02/07', 84500.87, 60, 'LMH61095');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (428, 'Dominick', 'Runolfsdottir', 'k.aufderhar@relaybox.ch', 'Swindon', 'Cours Levana 353', '1953/05/28', 68719.37, 32, 'XAO14562');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (429, 'Gina', 'Aragón', 'z.barraza@mailridge.nl', 'Bucha', 'Decocklaan 402', '1999/07/07', -901.52, 45, 'OKT53327');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (430, 'Ally', 'Rosado', 'i.jakubowski@mailmeadow.in', 'Fuembellida', 'Christopher Hill 102', '1994/01/23', 13458.47, 81, 'CKI02310');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (431, 'Aurelia', 'O''Kon', 'e.claes@courierly.hr', 'Villa Ridge', 'Paseo Teodoro Apodaca Heredia 289', '1980/10/28', 86217.78, 7, 'JKA93795');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (432, 'Jarrod', 'Apodaca', 'd.polanco@courierly.com.sg', 'Haldensleben I', 'Seppepark 125', '2000/01/31', 97627.09, 13, 'WFB22024');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (433, 'Dewey', 'Grijalva', 'i.mccullough@courierly.cl', 'Pozalmuro', 'Hill Way 93', '1996/11/17', 35270, 6, 'ZYB17739');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (434, 'Spencer', 'Vanegas', 'p.marks@mailcrate.is', 'Hanerau-Hademarschen', 'Manor Road 197', '1960/10/02', 61127.2, 32, 'YHJ11415');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (435, 'Ransom', 'Almaráz', 'h.patino@mailridge.to', 'Civray-de-Touraine', 'Jackson Plaza 379', '1956/08/05', 750.91, 40, 'TOF51018');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (436, 'Amalia', 'Hartman', 'k.delapaz@letterloft.com.mx', 'Giersleben', 'Arrabal Horacio 250', '2000/03/27', 58346.71, 22, 'RAB01861');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (437, 'Jannie', 'Olivera', 'w.carroll@letterhub.info', 'Oberotterbach', 'Haley Avenue 389', '1970/06/01', 41809.21, 63, 'OEA42758');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (438, 'Britney', 'Rodriguez', 'w.nieto@parcelnet.com', 'Presencio', 'Jake Terrace 78', '1986/09/30', 63009.03, 7, 'VPC05043');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (439, 'Nickolas', 'Jacobs', 'm.schroeder@parcelnet.is', 'Dinteloord', 'Quai du Cheval 451', '1961/04/07', 47877.31, 21, 'JBB32894');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (440, 'Judd', 'Meyer', 'h.mondragon@mailcanyon.fr', 'Holt', 'Rowanstraat 197', '1957/04/10', 62085.19, 6, 'QZU42127');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (441, 'Toby', 'Ceja', 't.ojeda@postbox.com.mx', 'Brillion', 'Charlie Circuit 36', '1978/12/31', 49364.74, 90, 'FOO26489');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (442, 'Lize', 'Naranjo', 'y.kovacek@pigeonpost.it', 'Pontils', 'Karlstr. 355', '1957/10/12', 28768.45, 3, 'ZOL13248');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (443, 'Alisa', 'Schneider', 't.grady@postlane.hu', 'Yeadon', 'Thompson Way 479', '1986/05/11', 4414.01, 19, 'HUS70104');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (444, 'Jill', 'Dekker', 'f.mora@postfield.cl', 'Bad Tennstedt', 'Jansenplantsoen 208', '1970/11/27', 78511.41, 15, 'DHW01459');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (445, 'Ian', 'Collazo', 'f.brouwer@mail.kestrel.ch', 'McKees Rocks', 'Nikkielaan 353', '1956/06/05', 71718.97, 80, 'QTC26301');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (446, 'Gabriela', 'Leuschke', 'l.leannon@postwave.info', 'Crépy-en-Valois', 'Mulderweg 144', '1987/03/01', 125.59, 74, 'OFV20824');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (447, 'Freida', 'Rutherford', 'j.covarrubias@postwave.co.za', 'Brussegem', 'Petite rue Julie 498', '2001/07/31', 56405.64, 27, 'XCP17415');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (448, 'Helen', 'Kozey', 'i.estevez@notebay.br', 'Eygalières', 'Angus Hill 267', '1995/08/25', 80943.63, 13, 'JVG62855');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (449, 'Romee', 'Quintero', 'v.casas@inboxhaven.tv', 'Pantego', 'Petite rue Saint-Denis 208', '1973/12/09', 48975.59, 59, 'KEF86616');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (450, 'Isac', 'Strosin', 'o.rolfson@mailfront.cl', 'Grijota', 'Passage Swift 37', '1950/03/31', 95043.77, 54, 'QVI67601');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (451, 'Frances', 'Bosch', 'e.howell@sendwise.tk', 'Pavilly', 'Stella Junction 73', '1993/04/26', 35311.81, 85, 'VKX51721');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (452, 'Lamar', 'Salcido', 'v.delange@dropletter.to', 'Burbage', 'Decockpark 66', '1991/04/29', 90537.07, 6, 'LOD83484');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (453, 'Lou', 'Alicea', 'd.munoz@mailorbit.net', 'Wading River', 'Jorisstraat 480', '1998/09/10', 93747.06, 7, 'TVY57456');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (454, 'Iris', 'Castellanos', 'e.mosciski@box.quillpost.cz', 'Hartley', 'Gillesplein 69', '1970/12/11', 46916.94, 70, 'AVL18467');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (455, 'Melisa', 'Villalobos', 'd.cartwright@postwave.tv', 'Vriezenveen', 'Jipdijk 266', '2003/02/19', 68194.72, 96, 'WBE48524');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (456, 'Laurianne', 'Gielen', 'n.turner@postcove.com.br', 'Grauwaart', 'Stefweg 475', '1961/07/22', 18471.31, 50, 'FKB66226');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (457, 'Kaela', 'Córdova', 'x.hodkiewicz@dropletter.cl', 'Deshler', 'W South Street 33', '1988/04/13', 30342.15, 80, 'LWG94770');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (458, 'Manu', 'Rodarte', 'p.quigley@postlane.com', 'Ferney-Voltaire', 'Glorieta Caridad 189', '1956/03/20', 56757.23, 67, 'IGE95676');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (459, 'Collin', 'Orosco', 's.villa@relaybox.com', 'Spijk', 'Seppelaan 109', '1998/04/11', 15906.58, 43, 'YYM45305');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (460, 'Mark', 'Goldner', 'f.oreilly@postfield.tk', 'Loarre', 'Schmidt Plaza 12', '1992/04/11', 13137.91, 80, 'GWK57357');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (461, 'Defne', 'Orta', 's.robel@owlpost.gr', 'Castelnou', 'Friedenberger Str. 181', '1985/03/25', 44953.42, 21, 'AFO38072');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (462, 'Brenden', 'Hurtado', 't.medhurst@letterhub.fr', 'Suhl', 'Junoplantsoen 224', '1970/08/04', 29382.44, 21, 'VRS69957');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (463, 'Jada', 'Satterfield', 'k.vandamme@mailnest.co.kr', 'Liesveld', 'Liam Estate Dr 68', '1966/03/02', 22277.15, 12, 'ZEC48829');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (464, 'Maude', 'Hackett', 'd.adame@mailwharf.tv', 'Bures Saint Mary', 'Mathisstraat 310', '1954/03/22', -672.2, 22, 'UQB86430');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (465, 'Evie', 'Salcido', 'e.weissnat@maildock.is', 'Las Tablas', 'Chemin Rudolph 161', '1987/06/27', 22844.69, 87, 'JNA14906');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (466, 'Patti', 'Betancourt', 'v.reyes@mailgrove.in', 'Cresaptown', 'Archie View Rd 355', '1994/08/21', 21603.53, 62, 'MSW78886');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (467, 'Daantje', 'Jaimes', 'a.cornelissen@mailorbit.co.kr', 'Marble Hill', 'Maherweg 15', '1952/11/28', 53301.23, 9, 'XSS45775');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (468, 'Murray', 'Alemán', 'l.zamudio@quillpost.tk', 'Saint-Jean-des-Baisants', 'Camino Santiago Aponte Benavídez 87', '1989/06/05', 25418.83, 13, 'QMM47514');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (469, 'Geraldine', 'Coronado', 'r.palacios@stampline.is', 'Casteau', 'School Road 97', '1986/12/08', 97538.61, 62, 'WOB91092');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (470, 'Lennon', 'Cortéz', 'm.cavazos@postcove.co.kr', 'Bourne', 'Sethpark 80', '1963/06/28', 84412.13, 91, 'SUH47897');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (471, 'Kaycee', 'Terry', 'f.fay@postbox.de', 'Ciudad Rodrigo', 'E 1st Street 193', '1989/10/15', 42326.15, 77, 'ODD97567');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (472, 'Jidde', 'Witting', 'o.alonzo@mailtrail.cl', 'Lynnwood-Pricedale', 'Center Street 113', '1989/09/28', 4563.25, 22, 'DRM31602');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (473, 'Melvina', 'Okuneva', 'p.devos@notebay.info', 'Foucherans', 'E Broadway Street 471', '1951/11/20', 89004.08, 78, 'IEV01218');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (474, 'Fidel', 'Abrego', 'o.orn@mailbeam.info', 'Nigüelas', 'Kai Plaza 185', '1973/04/29', 4168.01, 100, 'MWD40300');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (475, 'Vita', 'Méndez', 'y.enriquez@letterloft.tv', 'L''Île-Rousse', 'Bamberger Str. 192', '1963/10/09', 35239.29, 17, 'RIL69119');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (476, 'Helene', 'Macejkovic', 's.caraballo@letterbay.org', 'Runding', 'Am Küchenhof 182', '1971/04/24', 61875.28, 66, 'DYN97496');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (477, 'Lenne', 'Munguía', 't.grant@mailcrate.net', 'Kortezubi', 'Cromwell Road 92', '1977/07/30', 52843.81, 33, 'WRP18969');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (478, 'Giovanna', 'Quintana', 'g.morissette@mailcrate.org', 'Salem', 'Pennsylvania Avenue 211', '1983/11/21', 53786.63, 86, 'EAN55201');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (479, 'Jente', 'de Vries', 'v.olivares@dropletter.hu', 'Allendorf an der Lumda', 'Roospark 408', '1991/12/29', 32655.57, 4, 'SCQ68291');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (480, 'Jackson', 'Flores', 'g.cruz@postfield.ru', 'Friedelsheim', 'Bogracht 78', '2001/02/01', 73618.48, 32, 'UZZ89043');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (481, 'Alvah', 'Argüello', 'z.bosch@letterloft.de', 'Castigaleu', 'Sebastianpark 65', '1988/09/08', 21481.8, 12, 'VVF87292');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (482, 'Milou', 'Cronin', 's.koepp@postwave.com.mx', 'Athis-Mons', 'Amy Place 427', '1968/12/21', 26926.61, 78, 'PFQ06777');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (483, 'Igor', 'Schiller', 'r.raya@letterloft.co.za', 'Brownsburg', 'de Koningweg 20', '1956/04/13', 34104.93, 11, 'XZB11740');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (484, 'Maude', 'Heaney', 'f.harvey@postbox.ch', 'Bruguières', 'Emily Terrace 42', '1955/05/03', 14393.37, 93, 'SDY45455');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (485, 'Isabel', 'Tamayo', 'k.rodriguez@letterhub.com', 'Origny-Sainte-Benoite', 'Claeysplein 259', '2001/10/22', 48350.85, 3, 'UIM98076');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (486, 'Jay', 'Rowe', 'm.garcia@mailnest.hu', 'Tallassee', 'Ramal Joaquín Armijo Santiago 293', '1954/12/03', 90177.23, 48, 'VYR03809');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (487, 'Hortense', 'Alemán', 'w.tejeda@mailmeadow.tk', 'Moreton Jeffries', 'Madeline Circuit 455', '1989/08/23', 82219.87, 21, 'EVQ38621');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (488, 'Loretta', 'Concepción', 'r.muller@mailorbit.tv', 'Hatfield', 'Vía Pública Joaquín Aguilar Vera 247', '1950/02/11', 1324.88, 26, 'SFJ60684');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (489, 'Rogelio', 'Elizondo', 'z.prosacco@mailcrate.nl', 'Burguillos', 'Verhoevenpark 276', '1995/12/22', 50080.01, 16, 'LOR37426');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (490, 'Federico', 'Curiel', 'u.teran@mailspring.nl', 'Maqueda', 'Suzestraat 433', '2003/02/22', 19245.91, 35, 'DYT47117');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (491, 'Dolores', 'Gorczany', 'u.gibson@mailvale.se', 'Hollis Center', 'Water Street 356', '1954/10/02', 3922.9, 52, 'AMP88298');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (492, 'Kaylee', 'Puente', 'g.satterfield@letterbay.com.br', 'Burton Constable', 'W 2nd Street 261', '1987/10/17', 35249.84, 34, 'VCQ70049');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (493, 'Judy', 'Skiles', 'y.gerhold@mailridge.com', 'Olías del Rey', 'Smith Plaza 417', '1951/02/21', 52682.15, 4, 'PIZ13641');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (494, 'Silke', 'Ochoa', 'e.cano@mailmeadow.de', 'Leilani Estates', 'Morissette Crescent 102', '1968/08/04', 51145.78, 60, 'CWV26612');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (495, 'Oliver', 'Kuvalis', 'h.goyette@pigeonpost.is', 'Plounévézel', 'Huerta Cristóbal Ortega Griego 53', '1986/06/23', 60614.13, 70, 'LNQ50691');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (496, 'Euna', 'Dach', 'm.candelaria@box.quillpost.gr', 'Cottingham', 'Quai Bert 18', '1995/07/17', 44904.51, 63, 'IJX77873');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (497, 'Eli', 'Lucio', 'c.walsh@mailgrove.co.za', 'Larequille', 'Tieslaan 158', '1998/09/14', 33741.42, 79, 'AKW22260');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (498, 'Janis', 'Roberts', 'v.will@inboxhaven.hu', 'Wargnies-le-Grand', 'Bailey Drive 155', '1986/04/14', 19383.11, 47, 'HZS69267');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (499, 'Lenore', 'Lemmens', 'd.tejada@postbox.ru', 'Nogueira de Ramuín', 'Rambla Emilio 30', '1970/05/09', 83358.64, 13, 'AZP32449');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (500, 'Kallie', 'Madrid', 'h.toro@dropletter.is', 'Navàs', 'Oscar Parade 286', '1975/11/03', 32112.06, 20, 'KER43530');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (501, 'Selmer', 'Tremblay', 'm.nieves@mailspring.cz', 'Kyogle', 'Riley View Rd 111', '1955/12/23', 67600.78, 32, 'MLO32420');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (502, 'Olaf', 'Dewilde', 'z.vaca@relaybox.tv', 'Rosemeadow', 'W Broad Street 16', '2005/10/13', 4144.83, 43, 'LXW48389');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (503, 'Maxwell', 'Gulgowski', 'j.velez@inboxhaven.nl', 'Kaufungen', 'Carlijnplantsoen 397', '1973/02/08', 22074.08, 6, 'RZT61563');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (504, 'Youp', 'Glover', 'j.collado@mailharbor.ru', 'Noblejas', 'Bode Manor 138', '1988/12/19', 14970.05, 94, 'MSC85830');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (505, 'Brent', 'Campos', 'p.delafuente@stampline.co.za', 'Saint-Christophe-Vallon', 'Nikapark 497', '1980/09/16', 66549.43, 53, 'QKL16453');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (506, 'Eugene', 'Aponte', 'm.groothuizen@mailcanyon.mn', 'Fruitland', 'Prolongación Nicolás Raya Portillo 148', '1997/09/16', 73486.05, 32, 'GDP98143');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (507, 'Elisa', 'Haley', 'x.rangel@letterhub.hu', 'Farndon', 'Jacobsplantsoen 354', '2001/02/20', 90718.16, 82, 'SIH40507');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (508, 'Patience', 'Ballesteros', 't.debruyn@mailcanyon.au', 'Hagondange', 'Solar Martín Velasco Negrón 416', '1967/07/06', 72037.99, 71, 'UAO77692');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (509, 'Mertie', 'Sierra', 'a.metz@notewire.nl', 'Rheine', 'Riera Gabriela Lebrón Caraballo 114', '1993/08/01', 27010.41, 47, 'WNQ16182');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (510, 'Adella', 'Rael', 'b.arroyo@notebay.in', 'Chandon', 'Boulevard de la croix de fer 16', '1992/03/30', 24517.51, 58, 'HYO21248');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (511, 'Abagail', 'Macejkovic', 't.anderson@postbox.co.za', 'Treia', 'van der Veldendijk 161', '1983/01/11', 3476.07, 100, 'SKR11827');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (512, 'Willa', 'Cedillo', 'c.baumbach@letterhub.tk', 'Huétor Vega', 'Galerie Erdman 206', '1978/11/12', 83524.79, 57, 'NRX09741');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (513, 'D''angelo', 'Lovato', 'q.schneider@stampline.nl', 'South Hayling', 'van de Meerlaan 303', '1996/09/13', 73728.04, 56, 'MRF60938');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (514, 'Keith', 'Cantú', 'y.wolff@mailvale.in', 'Burgrieden', 'Margauxdreef 66', '2005/08/13', 33593.16, 42, 'DWH64519');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (515, 'Margarete', 'Terlouw', 'q.alva@lettercloud.gr', 'Orwell', 'Pasaje Antonio Perea Barreto 111', '1976/01/13', 28948.11, 63, 'OSI52900');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (516, 'Julius', 'Saldivar', 'f.rice@postridge.au', 'Needingworth', 'Elianapark 300', '1983/09/21', 78476.26, 94, 'SMB47605');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (517, 'Caesar', 'Zulauf', 'i.guajardo@mailpier.co.jp', 'Pinofranqueado', 'Cummings Plaza 422', '2000/02/08', 99955.39, 74, 'IJV12277');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (518, 'Geneva', 'Borer', 'd.molenaar@inkpost.com.ar', 'Dietenhofen', 'W Walnut Street 183', '1966/08/10', 94497.59, 4, 'APM31856');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (519, 'Elliott', 'Soliz', 'i.gusikowski@sendwise.co.za', 'Idiazabal', 'Avenue Debbie 493', '1980/08/07', 24337.06, 36, 'FPS26418');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (520, 'Ebba', 'Hamill', 'm.frami@sendpoint.hr', 'Denham Court', 'Cours de la Forêt d''Houthulst 172', '1986/08/02', 76962.64, 81, 'FCK20834');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (521, 'Garrison', 'Alcaraz', 'e.yundt@inboxly.org', 'Leyland', 'Theodor-Fliedner-Str. 312', '2004/04/05', 13641.85, 70, 'AGB95298');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (522, 'Meghan', 'Estévez', 'a.montalvo@mailcrate.com.sg', 'Yale', 'Apartamento Óscar Mota Terán 168', '1979/01/24', 62633.54, 74, 'AMN27520');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (523, 'Wyatt', 'Fritsch', 'e.smeets@pigeonpost.com.au', 'Gondomar', 'Goldner Place 65', '1978/11/04', 85635.78, 70, 'UYB24334');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (524, 'Candelario', 'Streich', 'g.velez@mailcrate.jp', 'Tarancón', 'Kayleestraat 440', '1962/04/05', 33266.08, 89, 'NSH02052');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (525, 'Cory', 'Delgado', 'a.pineda@lettercloud.co.uk', 'Sant Boi de Lluçanès', 'S 9th Street 263', '1982/07/26', 84620.61, 2, 'RWU41817');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (526, 'Norah', 'Briseño', 'p.velasco@web.postbox.co.za', 'Red Cloud', 'Chelsea Plaza 200', '1968/05/19', 2209.43, 19, 'WHZ54360');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (527, 'Marius', 'Burgos', 'k.almaraz@maildock.co.uk', 'Safety Beach', 'Stokes Crescent 19', '1973/01/23', 86814.65, 12, 'KWR08205');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (528, 'Kitty', 'Lubbers', 'l.labadie@owlpost.ru', 'Seven Lakes', 'Avenida Rosa Ávalos Pantoja 339', '1950/05/09', 82068.16, 83, 'UYG18491');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (529, 'Aliyah', 'Ávalos', 'z.escobedo@mailvale.com', 'Wiernsheim', 'Liberty Street 487', '1975/11/05', 79796.13, 39, 'YIV72748');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (530, 'Deon', 'Murray', 'c.corona@parcelnet.in', 'Béclers', 'Lisaweg 312', '2000/01/02', 28426.87, 59, 'XZW42969');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (531, 'Christine', 'Juárez', 'r.feest@stampline.com.ar', 'Rilly-la-Montagne', 'Rosalieplantsoen 453', '1968/03/29', 27009.08, 33, 'GIJ86691');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (532, 'Luella', 'Páez', 'r.franecki@mailvale.jp', 'Cornelia', 'Müritzstr. 188', '1981/10/12', 77637.34, 40, 'WES69549');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (533, 'Kennedi', 'Cabrera', 'p.sevilla@pigeonpost.com.ar', 'Aguasal', 'Hoppe-Mayer Place 86', '1962/11/10', 14331.66, 82, 'WXF40815');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (534, 'Waino', 'Gottlieb', 'i.muniz@mailridge.tk', 'Pedro Abad', 'Square rue des Brigittines 352', '1981/12/09', 48668.08, 83, 'CFG80553');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (535, 'Joseph', 'Bednar', 'o.palacios@sendwise.mn', 'Gerena', 'Camino Alejandra Delagarza Merino 340', '1954/07/14', 74707.04, 41, 'IZZ50798');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (536, 'Felix', 'Roldán', 'z.kertzmann@letterbay.com.sg', 'Poplar-Cotton Center', 'Allée de Caumartin 360', '2005/04/05', 42016.51, 68, 'ZOG86898');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (537, 'Aaliyah', 'Moors', 'q.rangel@mailspring.se', 'Dorst', 'Ninaplein 19', '1954/10/15', 94836.75, 75, 'AYP71343');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (538, 'Devin', 'Montes', 'd.florez@inkpost.ru', 'Buchanan Dam', 'Galerie Salvador 458', '1983/04/01', 8683.49, 70, 'WER92957');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (539, 'Madelyn', 'Montes', 's.stracke@mailharbor.to', 'San Martín del Castañar', 'Pippaweg 492', '2001/10/12', 5936.53, 99, 'OST44019');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (540, 'Nadine', 'Ocasio', 'd.salazar@postwave.cz', 'Saïx', 'Tyler Ridge 249', '1981/10/27', 7210.49, 24, 'XMC01589');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (541, 'Madilyn', 'Johnston', 'h.deckow@postcove.br', 'Evart', 'Aylinstraat 71', '1977/10/02', 56554.72, 31, 'DJX16965');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (542, 'Roger', 'Lovato', 'v.ponce@inboxly.com.au', 'Garges-lès-Gonesse', 'Ramal José Luis 24', '1992/07/16', 37779.17, 10, 'ZFK29680');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (543, 'Kristine', 'Leyva', 's.estrada@mailmeadow.hr', 'Sabadell', 'Schöneberger Str. 35', '1961/12/30', 56453.09, 48, 'PIR73309');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (544, 'Abdullah', 'Mayorga', 'e.price@courierly.co.za', 'Bexley', 'Jardines Mateo 241', '1979/04/16', 59373.5, 33, 'VMP18217');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (545, 'Josiane', 'Haag', 'r.ferry@mailorbit.net', 'Koningshooikt', 'Quinnlaan 323', '1999/04/19', 15550.2, 49, 'JIM34053');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (546, 'Earnest', 'Briones', 'q.swaniawski@swiftmail.cz', 'Traunstein', 'Heerweg 169', '1956/06/27', 89004.36, 19, 'TPD67225');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (547, 'Bernita', 'Saiz', 'c.ordonez@mailtrail.to', 'Research', 'Katepark 373', '1955/11/20', 56927.29, 23, 'YKE25983');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (548, 'Pip', 'Cornelissen', 'p.gorczany@sendpoint.co.kr', 'Sugar Grove', 'Meijerplantsoen 180', '1986/10/18', 79996.66, 7, 'HQO50565');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (549, 'Vera', 'Wuckert', 'g.vandijk@quillpost.co.uk', 'Stowe', 'Escalinata Agustín 121', '1966/11/24', 7896.6, 30, 'XCT87732');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (550, 'Dashawn', 'Harber', 'e.muller@mailcanyon.com.sg', 'Vollersode', 'Odinplantsoen 205', '1986/04/25', 84338.96, 58, 'QCG97454');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (551, 'Glennie', 'Ibarra', 'c.borer@inboxhaven.com.mx', 'Carrabelle', 'Porte Heller 159', '1963/04/28', 83132.26, 74, 'RTI30900');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (552, 'Oren', 'Cedillo', 'e.hamill@mailspring.jp', 'Walcourt', 'Bloque Silvia 339', '1953/04/13', 93095.54, 62, 'AOV51952');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (553, 'Regina', 'Zavala', 'i.solis@mailcanyon.com.ar', 'Mazomanie', 'Oliver Run 43', '1958/06/16', 33863.62, 99, 'EOP38424');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (554, 'Vivienne', 'Rentería', 't.pagac@stampline.com.ar', 'Framlingham', 'White-Adams Grove 108', '2004/04/18', 59881.04, 55, 'MRI73123');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (555, 'Jedidiah', 'Orellana', 'z.meeuwis@relaybox.com.sg', 'Jérez del Marquesado', 'Lukaspark 264', '1973/11/11', 96131.15, 80, 'MGJ25285');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (556, 'Nicklaus', 'Bogisich', 'z.mireles@letterbay.com.sg', 'Montauban-de-Bretagne', 'Galerie Aksel 388', '1993/12/28', 6397.57, 40, 'BVN22227');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (557, 'Frederic', 'Leal', 'j.smet@letterhub.co.uk', 'Cabarlah', 'Howard Road 369', '1996/10/23', 1104.74, 23, 'SBS09485');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (558, 'Kayley', 'Romaguera', 'z.smith@mailharbor.to', 'Sherwood Manor', 'Solar Cristina Nava Quintanilla 484', '1950/04/07', 8034.33, 20, 'FGO55045');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (559, 'Herman', 'Lomeli', 'j.vanloon@web.postbox.com.au', 'Lochearn', 'Roberts Run 244', '1969/03/30', 87464.65, 74, 'PND09788');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (560, 'Joëlle', 'Roberts', 'f.rojas@mailspring.cz', 'Nueil-les-Aubiers', 'Extramuros Carolina 362', '1980/12/19', 59529.67, 27, 'OWT14390');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (561, 'Kellie', 'Shields', 'q.padberg@letterhub.to', 'Rasquera', 'Ethan Boulevard 49', '1976/03/22', 71844.75, 28, 'ZWE73779');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (562, 'Parker', 'McCullough', 'd.menchaca@mailorbit.com.br', 'Gundershoffen', 'Phileineplantsoen 40', '1988/02/10', 22695.73, 68, 'XKD24370');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (563, 'Phillip', 'Briseño', 'w.schimmel@mailspring.ru', 'Mundoolun', 'Margotstraat 311', '1961/11/19', 22338.49, 55, 'VQM20871');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (564, 'Sarah', 'Zayas', 'h.alonzo@pigeonpost.hu', 'Collado Mediano', 'Derby Road 132', '1973/07/25', 60205.6, 69, 'TMT75186');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (565, 'Faye', 'Hodkiewicz', 'l.groothuizen@inboxly.tv', 'Wilnsdorf', 'W Center Street 173', '1980/11/20', 67.19, 20, 'LDU89951');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (566, 'Mavis', 'Quigley', 'n.vanderlaan@postlane.it', 'Andilly', 'Hermann-Nörrenberg-Str. 51', '1984/04/09', 40442.81, 31, 'TYU35355');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (567, 'Zena', 'Gurule', 'j.pichardo@mailharbor.au', 'Cadolzburg', 'Boulevard Pierre Charron 299', '1977/05/18', 85810.96, 15, 'GPU54076');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (568, 'Adan', 'Abernathy', 'o.lerma@mailnest.au', 'Dannstadt-Schauernheim', 'S Chestnut Street 370', '1976/12/09', 34413.57, 92, 'XTO59754');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (569, 'Mellie', 'Wilderman', 'p.vandepol@mailbrook.nl', 'Torremayor', 'Passage Wiegand 437', '1987/06/07', 84701.96, 1, 'KKP08208');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (570, 'Marco', 'Brekke', 'b.orta@mailpier.gr', 'Quedlinburg', 'Maria-Dresen-Str. 331', '1994/04/01', 86721.29, 86, 'VSE71152');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (571, 'Elizabeth', 'Swaniawski', 'o.yanez@mailbrook.co.za', 'Calumet Park', 'Declan Island 135', '1981/01/02', 19980.36, 50, 'JKH15926');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (572, 'Arnulfo', 'Heller', 'q.otero@mailorbit.cz', 'Carroll Valley', 'Zijlstrapark 22', '1980/07/21', 68603.71, 23, 'ILH48880');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (573, 'Fardau', 'Bergstrom', 'a.carrera@postlane.hu', 'Valleseco', 'Hamilton Station St 115', '1959/05/27', 1812.66, 92, 'CJE83060');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (574, 'Henrietta', 'Rivera', 'p.gottlieb@lettercloud.de', 'Glastonbury', 'Boulevard Kozey 200', '1965/02/02', 17032.53, 64, 'HEI12583');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (575, 'Sandy', 'Montes', 'i.alcantar@relaybox.co.za', 'Mahwah', 'Lilly Parade 307', '1972/03/20', 77172.55, 81, 'AJQ13543');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (576, 'Natalia', 'Mireles', 'r.campos@notewire.se', 'Boron', 'Lugar Ariadna 274', '1996/09/03', 50875.54, 7, 'CWT38559');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (577, 'George', 'Núñez', 'z.granados@mailharbor.co.kr', 'Cornwall', 'Ilyasplein 28', '1997/10/14', 60784.25, 48, 'ILF10805');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (578, 'Tess', 'Meeuwis', 'j.cuellar@postlane.hu', 'San Miguel de Valero', 'Porte des médias 451', '1997/11/27', 66121.13, 77, 'AEB42396');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (579, 'Cydney', 'Brouwer', 'f.mccullough@inboxly.com.ar', 'Woodcroft', 'Chemin Farrell 333', '1967/02/24', 54128.41, 77, 'GZE55221');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (580, 'Antonio', 'Gómez', 'd.stamm@parcelnet.info', 'Michelfeld', 'Gustplein 22', '1986/11/14', 18165.51, 25, 'FQQ32958');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (581, 'Lexi', 'Cruickshank', 'o.perea@postridge.hr', 'Vallés', 'Passage de la Victoire 9', '1987/06/30', 36510.44, 78, 'VQY66335');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (582, 'Moussa', 'van Veen', 'o.colon@mailbrook.com.mx', 'Caerwent', 'Rue de Rivoli 323', '1994/05/09', 84162.28, 31, 'URJ60466');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (583, 'Aniya', 'Schimmel', 'w.montenegro@mailridge.info', 'Deza', 'Am Vogelsfeldchen 230', '1981/02/13', 43191.38, 68, 'FRO46185');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (584, 'Freeda', 'Parisian', 'z.diaz@mailwharf.co.kr', 'Wadesboro', 'Avenue La Boétie 339', '1956/07/09', 99434.5, 14, 'LCE56006');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (585, 'Sibyl', 'Puga', 'h.gerritsen@owlpost.nl', 'Peyrehorade', 'Jardines Blanca Fuentes Peralta 373', '1971/11/15', 21581.25, 63, 'VCO47154');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (586, 'Maryam', 'Bernhard', 'm.denesik@sendpoint.com.sg', 'Cañada Vellida', 'Driesweg 468', '1975/02/23', 85949.36, 48, 'DGB12397');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (587, 'Ace', 'Zijlstra', 'j.maya@mailorbit.se', 'Cástaras', 'Schöffenweg 481', '1955/02/14', 72494.93, 67, 'GHB14311');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (588, 'Linn', 'Abshire', 'd.alarcon@postbox.se', 'Hampton East', 'Loreplein 445', '1993/04/20', 54855.25, 85, 'HJL80066');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (589, 'Hannah', 'Uribe', 'i.ramos@mailcrate.net', 'Castilfrío de la Sierra', 'Janaplein 390', '1967/03/11', 66470.48, 77, 'DYM62137');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (590, 'Vivienne', 'Guzmán', 'j.varela@maildock.cz', 'Dikkebus', 'Chalet Javier 417', '1950/07/23', 93081.41, 83, 'FZY92593');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (591, 'Selma', 'Langworth', 'v.zarate@postbox.net', 'Essel', 'Chemin au Bois de Construction 7', '1962/04/30', 49150.05, 87, 'SZB52026');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (592, 'Kiel', 'Vega', 'a.alicea@mailwharf.tk', 'Tremont', 'Junapark 178', '1969/09/13', 26999.98, 42, 'WQY60638');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (593, 'Kenji', 'Pagan', 'a.valles@mailbrook.fr', 'Luray', 'Blake Place 248', '2001/02/24', 21723.21, 4, 'DSD47601');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (594, 'Casper', 'Hansen', 'k.nolan@mailnest.cz', 'Colleyville', 'Urbanización Elisa Bueno Tijerina 54', '1958/11/30', 77150.66, 44, 'VBK62890');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (595, 'Dorcas', 'Girón', 't.block@quillpost.au', 'Hornsey', 'Kiehn Ridge 130', '1966/08/06', 5432.8, 62, 'XTL17561');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (596, 'Hein', 'Konopelski', 'y.botello@postbox.co.kr', 'Einighausen', 'Cooper Boulevard 457', '1973/07/04', 80027.78, 2, 'WEW30961');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (597, 'Melisa', 'Montero', 'i.sierra@box.quillpost.de', 'Rock Port', 'Gabriella Parkway 24', '1983/05/20', 87143.33, 55, 'QHB37531');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (598, 'Mayson', 'Zayas', 'o.olmos@mailorbit.com.br', 'Driemanspolder', 'The Ridgeway 79', '1993/02/03', 3929.95, 10, 'KKV93439');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (599, 'Bonnie', 'Sipes', 'l.devos@owlpost.com.br', 'Altenkunstadt', 'Bloque Silvia 51', '1972/12/15', 41971.78, 63, 'CFD51624');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (600, 'Ayden', 'Caldera', 'l.braun@postlane.is', 'Paradou', 'Stephanie View Rd 257', '1954/04/25', 41872.17, 10, 'QVP19893');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (601, 'Ted', 'Haro', 'j.colunga@owlpost.is', 'Roodhouse', 'Quai Leïna 154', '1967/12/13', 47981, 92, 'UMP25484');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (602, 'Krystal', 'Becerra', 't.sevilla@mailbeam.com', 'Wanchese', 'Am Kreispark 482', '1983/01/10', 79560.36, 50, 'UNB62127');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (603, 'Norbert', 'Hilpert', 'n.dehaan@postwave.jp', 'Collington', 'E 3rd Street 308', '1954/02/15', 68935.59, 19, 'JHL16970');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (604, 'Dorotea', 'Nijland', 'x.ayala@postwave.hu', 'Malville', 'Grünstr. 74', '1986/01/08', 53428.58, 63, 'UVG67116');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (605, 'Sanford', 'Muñiz', 'o.ritchie@mailnest.hr', 'Landunvez', 'Gran Subida Joaquín 400', '1967/11/04', 26120.18, 41, 'CRD84202');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (606, 'Rigoberto', 'Garay', 'h.delagarza@mailpier.mn', 'Whitefield', 'Liamweg 8', '2002/03/17', 87738.56, 42, 'GAT90689');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (607, 'Gustave', 'Jansen', 'g.mateo@letterbay.co.uk', 'Langford', 'Rickpark 254', '2000/12/29', 52220.4, 34, 'RVN58764');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (608, 'Cristobal', 'Kovacek', 'x.valdivia@postcove.de', 'Burgebrach', 'den Adellaan 395', '1969/05/02', 6741.85, 25, 'NKY84913');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (609, 'Lillian', 'Glover', 'j.flatley@letterloft.hr', 'Glenfield', 'Boulevard des Fripiers 320', '1993/06/24', 19266.12, 14, 'KRR39512');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (610, 'Constance', 'Pulido', 'p.aguirre@mailpier.tv', 'Cocoa West', 'Amberweg 126', '1970/03/06', 39904.42, 90, 'MJX47221');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (611, 'Jackie', 'Prohaska', 'd.gaitan@mailbrook.ch', 'Cañon City', 'Puente Gustavo Meza Aguirre 19', '1969/02/19', 57637.41, 8, 'QJT15293');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (612, 'Jeff', 'Borer', 'o.marrero@inkpost.is', 'Achères-la-Forêt', 'Zum Claashäuschen 166', '1950/04/04', 94193.76, 47, 'GMI22306');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (613, 'Adrian', 'Porras', 'r.pineda@postwave.co.jp', 'Varennes-sur-Allier', 'The Drive 237', '1979/03/19', 46132.85, 27, 'QDF46868');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (614, 'Virgil', 'Vink', 'g.munguia@mailspring.com.au', 'West Menlo Park', 'Alyssa Square 2', '1971/01/13', 17428.48, 46, 'MPF34938');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (615, 'Demarcus', 'Becerra', 'e.emard@mailorbit.com.au', 'Patterson Park Neighborhood', 'Broadway 483', '1965/04/22', 93100.38, 53, 'NUI54198');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (616, 'Henriette', 'Dickens', 'e.escobar@mailorbit.org', 'Cottonwood Heights', 'Alte Landstr. 261', '1990/08/10', 44690.46, 85, 'TIC39363');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (617, 'Mindy', 'Rojas', 'z.vandenheuvel@sendpoint.co.uk', 'Jourdanton', 'Torrente Benjamín 203', '1989/10/27', 89630.7, 20, 'XOE53715');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (618, 'Xavier', 'Reilly', 's.garcia@web.postbox.br', 'Malching', 'Hitdorfer Kirchweg 463', '1955/12/06', 13799.42, 26, 'MAO90531');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (619, 'Elyssa', 'Urbina', 'k.padilla@mailbrook.is', 'Essômes-sur-Marne', 'Vandeveldepark 243', '1993/12/06', 51813.07, 14, 'HZO45364');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (620, 'Anastasia', 'Acosta', 'm.salas@sendpoint.com.sg', 'Llaurí', 'Nienkedijk 452', '1982/07/03', 76850.05, 19, 'ZJE46302');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (621, 'Rover', 'Candelaria', 'g.tamayo@mailbrook.br', 'Wellton', 'Parc Coppens 477', '1979/01/07', 40053.76, 72, 'KTW97946');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (622, 'Federico', 'Rangel', 'r.agosto@maildock.hu', 'Magland', 'Subida Julia Garay Saldivar 466', '2005/07/29', 79811.61, 30, 'XTM65787');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (623, 'Harmon', 'Paredes', 'j.marvin@box.quillpost.nl', 'Papworth Everard', 'An der Fettehenne 83', '1995/08/18', 59456.82, 87, 'IOK34244');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (624, 'Teodoro', 'Nicolas', 'e.schmeler@sendpoint.com.sg', 'Villanueva de Jiloca', 'Sarahdreef 375', '1966/11/11', 34190.03, 75, 'AUN99692');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (625, 'Annalise', 'Valle', 'y.macias@postwave.cl', 'Upper Burnie', 'Clark View Rd 484', '1995/12/09', 42267.47, 24, 'IMX13553');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (626, 'Athena', 'Vera', 'l.rivera@postwave.com.au', 'Husillos', 'Rietmangracht 69', '1976/09/24', 64752.56, 61, 'GRN72739');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (627, 'Floris', 'van der Laan', 'l.zarate@postridge.ch', 'Herald Harbor', 'Place d''Assas 439', '1997/09/08', 13377.97, 37, 'QPT90211');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (628, 'Skyla', 'Sotelo', 'i.vanleeuwen@letterhub.tv', 'Otterswiller', 'Grange Road 4', '2003/12/01', 35314.82, 36, 'BEE83617');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (629, 'Hailey', 'Ryan', 'r.weimann@sendpoint.com.mx', 'Yffiniac', 'E 12th Street 291', '1999/08/26', 34895.99, 96, 'WMT58347');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (630, 'Wies', 'Schuppe', 'l.sevilla@mailharbor.cl', 'Stadtprozelten', 'Schlangenhecke 401', '1988/09/17', 64590.46, 41, 'EWT38940');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (631, 'Carrie', 'Rangel', 'j.galvez@web.postbox.com.sg', 'Farmington Hills', 'Passage de Nesle 374', '1984/07/30', 30775.43, 18, 'NEC57537');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (632, 'Rodrick', 'Sepúlveda', 'u.muro@web.postbox.com.sg', 'West Hindmarsh', 'Maanplantsoen 111', '1987/09/11', 13103.24, 69, 'KHB40174');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (633, 'Barton', 'Williamson', 's.ortiz@swiftmail.net', 'Vallfogona de Balaguer', 'Louisestraat 72', '1953/08/28', 97509.82, 5, 'ATX64111');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (634, 'Kaycee', 'Rodarte', 'q.schimmel@mailharbor.jp', 'Stowmarket', 'Jensweg 125', '1957/11/23', 62161.66, 34, 'FKD19462');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (635, 'Gisselle', 'Hamill', 'r.hoeger@mailridge.mn', 'Billingborough', 'Chemin Rodriguez 41', '1992/06/15', 88888.14, 89, 'TGS69459');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (636, 'Darion', 'Konopelski', 't.mojica@mailbrook.co.jp', 'New Hartford Center', 'Charlotte Avenue 245', '1964/07/14', 61896.04, 41, 'ETB08119');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (637, 'Margaux', 'Yost', 'f.smitham@inboxhaven.fr', 'Melle', 'Aliciaplantsoen 77', '1976/05/20', 90813.22, 84, 'RMP83243');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (638, 'Winnifred', 'Ballesteros', 'z.willems@postcove.se', 'Old Orchard Beach', 'Imbach 413', '1972/03/15', 72358.17, 63, 'YBA46945');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (639, 'Sofía', 'Valdivia', 'c.wintheiser@postbox.in', 'Diggers Rest', 'Avenue Max 154', '1979/08/24', 69182.57, 39, 'GDI87778');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (640, 'Traci', 'Véliz', 'a.guerra@mailtrail.de', 'Ayna', 'Ryan Pass 193', '2003/07/30', 77683.38, 33, 'MPU42486');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (641, 'Reyes', 'Hessel', 't.vanderwal@mailridge.gr', 'Bacliff', 'Explanada Martín 102', '1987/09/09', 3831.74, 4, 'LRD11523');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (642, 'Aida', 'Urías', 'u.aponte@mailharbor.com.br', 'Halle', 'Elinepark 410', '1993/08/13', 85315.18, 28, 'SXO86429');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (643, 'Clotilde', 'de Vries', 'y.runolfsson@postbox.com.au', 'Sint-Baafs-Vijve', 'Lado Yolanda Carreón Valladares 458', '1977/02/28', 3540.22, 98, 'HLK37551');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (644, 'Nicolás', 'Acevedo', 'p.rivas@mailbeam.net', 'Stanwell Park', 'Janssensweg 451', '1955/04/09', 4292.33, 68, 'HEV00530');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (645, 'Farah', 'Maya', 'w.serna@letterhub.gr', 'Uitgeest', 'Poelspark 457', '1971/05/13', 99099.75, 87, 'RUG72014');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (646, 'Wout', 'Barrientos', 'h.orellana@courierly.ch', 'How Wood', 'Heimstättenweg 208', '1952/09/02', 9598.51, 23, 'UEB70693');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (647, 'Freeda', 'Espinosa de los Monteros', 'r.abreu@mailharbor.ru', 'Oroville', 'Grant Grove 196', '1959/03/12', 17445.18, 61, 'HMR72924');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (648, 'Mervin', 'Gálvez', 'a.volkman@web.postbox.to', 'Kelso', 'Polígono Luisa Reynoso Olivo 195', '1993/11/10', 79574.38, 19, 'HSE06019');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (649, 'Jermain', 'Portillo', 'g.zemlak@relaybox.au', 'Saulny', 'Heribertstr. 436', '1957/08/13', 47847.87, 28, 'HPS96545');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (650, 'Roderick', 'Alarcón', 'y.lang@maildock.nl', 'Bocholt', 'Poblado Hugo 308', '1954/12/17', 19392.18, 59, 'DSR44165');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (651, 'Rosalee', 'Alonso', 'g.ontiveros@inboxhaven.net', 'Morada', 'Arrabal Inés 78', '1993/08/10', 71171.52, 5, 'TFL60524');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (652, 'Zef', 'Spencer', 'u.delrio@mailbrook.hr', 'Herschdorf', 'Catostraat 247', '1983/11/27', 71592.92, 39, 'YXW58566');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (653, 'Rebeka', 'Serrato', 'n.blanda@inboxhaven.cz', 'East Uniontown', 'Jolienstraat 282', '2005/08/09', 85190.53, 16, 'WOP67317');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (654, 'Jerrell', 'Kirlin', 'z.kuypers@inboxly.com.ar', 'North Crossett', 'D''Amore Avenue 94', '1983/08/18', 93685.87, 82, 'IWO46653');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (655, 'Abel', 'Ordóñez', 'q.fisher@inboxly.fr', 'Batchworth', 'Hansen-Reilly Ridge 251', '2000/06/16', 3970.87, 6, 'FTE54469');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (656, 'Litzy', 'Hamill', 'w.ochoa@notebay.co.za', 'Culmore', 'Alkenrather Str. 45', '1966/10/07', 29810.76, 70, 'IWB05349');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (657, 'Hollie', 'Cardona', 'g.denadel@relaybox.fr', 'Aliamanu Makai', 'Stokes Island 162', '1961/11/24', 44313.44, 48, 'MWV94883');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (658, 'María Soledad', 'Russel', 's.mercado@sendwise.is', 'Suncook', 'Cox Crest 301', '1993/11/14', 60462.39, 87, 'SCK91697');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (659, 'Joas', 'Ojeda', 'c.alfaro@postbox.de', 'Can Peguera', 'Allée Runolfsson 265', '1958/06/22', 83259.92, 64, 'GCX12582');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (660, 'Elvira', 'Lubbers', 'f.macias@mailorbit.ru', 'Velda Village Hills', 'Travesía Guillermina Arevalo Valadez 112', '1975/02/08', 26277.65, 67, 'DPW93945');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (661, 'Shanel', 'Schowalter', 'v.almonte@postbox.au', 'Illmensee', 'Park View 128', '2003/01/03', 6661.11, 51, 'OWO28365');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (662, 'Emmitt', 'Gielen', 'e.nitzsche@notebay.com.au', 'Villardefrades', 'Avenue de la Paix 481', '1951/06/13', 44885.25, 44, 'BQY50631');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (663, 'Kenyon', 'Alfaro', 'v.laboy@letterbay.com.au', 'Salomó', 'Von-Pettenkofer-Str. 45', '1999/07/24', 38807.86, 13, 'HYO52733');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (664, 'Mattie', 'Menchaca', 'x.palomo@mailharbor.se', 'Uikhoven', 'Travesía Cristián Vázquez Armendáriz 23', '1959/05/25', 98817.73, 16, 'NSM86983');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (665, 'Amara', 'Cadena', 'p.koning@parcelnet.org', 'Burgwallen-Oude Zijde', 'Howard Street 94', '2001/11/13', 43124.34, 98, 'BXS36627');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (666, 'Jakob', 'Klein', 'h.muniz@letterloft.info', 'Bent Creek', 'Rue de la Chaussée-d''Antin 475', '1983/03/02', 8486.11, 9, 'RDH42397');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (667, 'Traci', 'Ryan', 'f.crooks@pigeonpost.com.au', 'Tishomingo', 'Louisplein 359', '1999/04/22', 15923.95, 45, 'QFO49097');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (668, 'Maci', 'Dicki', 'x.glover@mailbeam.co.uk', 'Saint-Jean-de-Losne', 'Bridge Street 375', '1994/05/29', 93217.04, 52, 'FEV20502');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (669, 'Alfredo', 'Almonte', 'k.atencio@mailbeam.to', 'Hecklingen', 'Poblado Sergio Cazares Saiz 299', '1958/05/05', 56227.7, 32, 'EXH76886');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (670, 'Chester', 'Rodríguez', 'q.schiller@letterhub.com.ar', 'Greenwell Point', 'Plaza Guillermina 380', '1967/05/23', 96352.31, 50, 'KON51304');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (671, 'Kristine', 'Vandenberghe', 'l.montalvo@inboxly.org', 'Farschviller', 'Wolfplantsoen 283', '1951/06/26', 13644.99, 31, 'KTB98782');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (672, 'María José', 'Walter', 'j.molenaar@mailcanyon.net', 'Ellendale', 'van de Veldengracht 257', '1981/09/20', 10411.05, 77, 'GYX54336');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (673, 'Dora', 'García', 'a.granado@postridge.au', 'South Monroe', 'Impasse Vaneau 276', '1981/09/24', 26317.06, 77, 'KCU67977');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (674, 'Robyn', 'Franey', 'm.bradtke@mailnest.it', 'Mörlenbach', 'Bensberger Str. 18', '1964/07/15', 75314.32, 61, 'HQW99181');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (675, 'Grant', 'van Doorn', 's.aufderhar@letterhub.com.au', 'La Feria', 'Gierener Weg 177', '1950/07/15', 29922.79, 32, 'KCQ64776');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (676, 'Violette', 'Rosas', 'a.alonso@postcove.gr', 'Stratham Station', 'Elisabeth-von-Thadden-Str. 217', '1968/03/20', 50672.17, 83, 'CUE15164');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (677, 'Rein', 'Dickens', 'o.rosario@lettercloud.jp', 'Marktbreit', 'Rincón Ana Luisa Gaytán Munguía 323', '1993/04/03', 55747.09, 64, 'KTV50678');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (678, 'Anais', 'Corsten', 'r.ferrer@mail.kestrel.in', 'Rolling Hills Estates', 'Cuesta Berta Esparza Rolón 404', '1975/08/01', 85133.31, 82, 'UQK89617');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (679, 'Sven', 'Hansen', 'y.mayorga@web.postbox.is', 'Huntington Park', 'Marielaan 145', '1950/02/03', 4811.72, 27, 'FEN76590');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (680, 'Willy', 'Barrios', 's.klein@mailorbit.to', 'Friesack', 'Rees Mall 231', '1960/08/03', 51797.17, 64, 'JTC70123');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (681, 'Eveline', 'Anaya', 'z.betancourt@mailorbit.co.za', 'Sand Point', 'Voie Fabrice 473', '1988/07/27', 9068.72, 47, 'ZUJ87884');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (682, 'Jeremiah', 'Reinger', 'q.arredondo@box.quillpost.hr', 'Bernsbach', 'Quai du papier plié 217', '1980/07/20', 76688.58, 18, 'PDI92659');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (683, 'Lorena', 'Nava', 'a.kuvalis@mailcrate.com.mx', 'Santiponce', 'Martin Luther King Jr Boulevard 12', '1969/06/18', 66656.2, 22, 'WWC23632');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (684, 'Jim', 'van de Pol', 't.walker@mailnest.jp', 'Emmetsburg', 'Mccullough Hill 171', '1963/10/29', 38294.78, 40, 'AZO85471');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (685, 'Baron', 'Feest', 'm.mueller@postbox.net', 'Herenthout', 'Senda Raúl 459', '1964/04/06', 62216.72, 19, 'APK59312');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (686, 'Lavonne', 'Parisian', 'e.will@box.quillpost.co.jp', 'Odenville', 'Warrelaan 267', '1977/01/10', 58165.12, 59, 'PPO19945');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (687, 'Winnifred', 'Munguía', 'f.guajardo@owlpost.ru', 'Castell de Castells', 'Parc des Charpentiers 287', '1964/02/18', 71278.16, 79, 'BWJ00496');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (688, 'Rosalie', 'Heidenreich', 'j.rosales@pigeonpost.ch', 'Woodbridge', 'Square Bartell 277', '1963/09/22', 63573.12, 74, 'DKE04966');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (689, 'Tito', 'Adorno', 'w.howe@quillpost.nl', 'Neuse Forest', 'Grady Road 182', '1956/05/06', 39697.08, 35, 'MMB28700');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (690, 'Lieve', 'Waters', 's.acuna@postlane.in', 'Mims', 'Jaydenlaan 463', '1962/08/25', 38241.08, 96, 'TBW76852');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (691, 'Tommy', 'Quintero', 'v.lemke@mailfront.it', 'Silver End', 'Gran Subida Luisa Urbina Quintero 134', '1976/04/06', 50164.59, 26, 'XDJ26935');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (692, 'Hardy', 'Lugo', 'i.kirlin@mailvale.com.sg', 'Corinna', 'Salida Javier Osorio Irizarry 121', '1965/05/23', 52127.23, 91, 'WKY20409');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (693, 'Marlee', 'van der Meer', 'e.rojo@postcove.to', 'North Crossett', 'Glorieta Bernardo 187', '1966/10/07', 64774.65, 29, 'EQH13076');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (694, 'Amanda', 'Schmeler', 'r.maes@postfield.cz', 'Marmaduke', 'Isla Manor 285', '1973/08/10', 70275.28, 40, 'DXT22549');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (695, 'Neva', 'Saucedo', 'j.heaney@courierly.br', 'Saint-Ambroix', 'Gustav-Radbruch-Str. 342', '2005/03/17', 52655.01, 82, 'ZXP44235');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (696, 'Kristine', 'Moreno', 'z.zboncak@inkpost.it', 'Nerang', 'Thomson Mews 81', '1975/09/24', 45726.57, 95, 'INN11288');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (697, 'Timothy', 'Monroy', 'w.banda@postwave.ru', 'Marseille 11', 'Rincón Alfredo 123', '2001/11/22', 98660.52, 31, 'WPI61171');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (698, 'Melina', 'Rico', 'e.yundt@mailbeam.info', 'Solignac-sur-Loire', 'Amselweg 248', '1955/02/25', 94494.68, 46, 'UMK96282');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (699, 'Juanita', 'Negrón', 'g.rippin@letterbay.ru', 'Montjean-sur-Loire', 'Jett Pass 290', '1989/12/28', 89128.99, 70, 'FBL68283');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (700, 'Ismail', 'Rentería', 'c.carrillo@postridge.de', 'Ohmden', 'Rue des Brasseurs 304', '1985/12/13', 45602.5, 92, 'TDT03997');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (701, 'Gilles', 'Bergnaum', 'm.batista@box.quillpost.com', 'Mapleton', 'Schenkendorfstr. 218', '1999/01/11', 85699.57, 91, 'CBX09806');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (702, 'Clementina', 'van Ginneken', 'e.haro@mailgrove.cl', 'Hartwell', 'Michielsplein 375', '1968/01/30', 83181.92, 23, 'RUP98622');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (703, 'Ana', 'Meyer', 'y.lebron@stampline.tv', 'Williams', 'Meyerlaan 421', '1959/10/26', 74193.62, 43, 'UZS88691');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (704, 'Julio César', 'Sawayn', 'c.brekke@relaybox.net', 'Mariekerke', 'Vía Pública Mateo Beltrán Lerma 179', '1954/01/27', 56635.82, 4, 'EAY96739');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (705, 'Mason', 'Jast', 'z.lueilwitz@mailpier.com.br', 'Le Ménil', 'Boulevard Royale 244', '1976/11/29', 98558.01, 92, 'FOX17191');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (706, 'Hildegard', 'Avilés', 'e.quintana@parcelnet.gr', 'Gemmenich', 'Boulevard Charlemagne 164', '2003/04/02', 84862.8, 62, 'RGS31805');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (707, 'Jadon', 'Schoen', 'q.schaefer@letterhub.tv', 'Tonnerre', 'Ramal Rafael 203', '1960/07/28', 72871.05, 94, 'DGZ50207');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (708, 'Karli', 'Wehner', 'n.rempel@mailcrate.au', 'Elk City', 'Eulengasse 305', '1955/06/01', 30544.21, 90, 'LIO26728');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (709, 'Allan', 'Schaefer', 'c.castellanos@notewire.com', 'Kappel-Grafenhausen', 'Joeplantsoen 487', '1962/03/16', 79410.8, 69, 'GCQ25423');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (710, 'Johnpaul', 'Montéz', 'i.kuhn@mail.kestrel.co.za', 'Gundersheim', 'Peetersgracht 56', '1964/01/27', 66493.79, 46, 'MHN34635');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (711, 'Vivienne', 'Palomo', 'r.vanginneken@inboxly.co.jp', 'Kennoway', 'Hans-Schlehahn-Str. 109', '1981/04/27', 41785.95, 83, 'XFY77911');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (712, 'Willow', 'Rowe', 'm.mckenzie@inboxhaven.au', 'Auriac-sur-Vendinelle', 'Peschstr. 459', '1997/02/08', 11069.78, 65, 'GAL55961');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (713, 'Heidi', 'Garrido', 'a.delao@mailridge.to', 'Berkenbrück', 'Fleurplein 218', '1971/12/30', 86129.2, 34, 'WWL36768');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (714, 'Nour', 'Ulibarri', 'i.palacios@mailmeadow.de', 'Sumacàrcer', 'Wood Street 406', '1985/01/04', 58649.53, 75, 'LCJ79321');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (715, 'Jared', 'Nevárez', 'u.saavedra@courierly.co.za', 'Branston', 'Paterson Parade 73', '1992/10/22', 75353.05, 51, 'TWD66058');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (716, 'Efrain', 'Cabrera', 'c.vanleeuwen@mailmeadow.cz', 'Basye', 'Arrabal Salvador 64', '2000/07/28', 77166.58, 19, 'APK97769');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (717, 'Keshaun', 'Lovato', 'n.prosacco@mailmeadow.hr', 'Villabraz', 'Allée de Caumartin 158', '1996/04/22', 33468.26, 88, 'HYA29544');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (718, 'Jake', 'Alvarado', 'j.pedraza@mailwharf.gr', 'Honiton', 'Parvis Anna 449', '1966/02/01', 98710.31, 83, 'REU73817');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (719, 'Berta', 'Jaskolski', 't.rivero@postbox.org', 'Goudargues', 'Karlijnweg 469', '1985/12/15', 45964.61, 38, 'MIZ70530');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (720, 'Kacie', 'Timmermans', 'y.rico@pigeonpost.cl', 'Domagné', 'Keeling Pass 161', '1952/01/20', 84188.03, 34, 'SXN90610');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (721, 'Chance', 'Waelchi', 'q.fonseca@owlpost.it', 'Santo Domingo de la Calzada', 'Am Quettinger Feld 448', '1980/08/04', 40254.32, 42, 'IZW07571');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (722, 'Jorge', 'Vink', 'x.arenas@mailbeam.cl', 'Bindlach', 'Saarweg 271', '2003/05/18', 73049.58, 56, 'YIV24636');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (723, 'Jayson', 'Huel', 's.zepeda@inkpost.info', 'Bègles', 'S Chestnut Street 75', '1954/05/17', 52177.91, 8, 'UQQ54931');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (724, 'Daphne', 'Graham', 'k.schmidt@letterloft.is', 'Sippersfeld', 'Saralaan 372', '1997/01/30', 11074.47, 4, 'BRQ33890');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (725, 'Maud', 'Griego', 'a.rowe@parcelnet.au', 'Northwest Harwinton', 'Nauener Str. 119', '1976/03/26', 69572.52, 38, 'DWR97385');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (726, 'Aimée', 'Mercado', 'a.abshire@mailharbor.br', 'West Bathurst', 'Kiehn Ridge 276', '1979/07/05', 64221.47, 51, 'LAN25337');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (727, 'Destany', 'Briseño', 'r.oreilly@postfield.com.ar', 'Blancafort', 'Farahgracht 42', '1988/11/03', 58902.8, 59, 'JLD20031');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (728, 'Billy', 'Cordero', 'h.zavala@postcove.com.ar', 'Vuren', 'Faaspark 376', '1975/01/03', 4540.69, 54, 'DIV60366');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (729, 'Nina', 'Pizarro', 'j.manzanares@sendpoint.co.za', 'Mayorga', 'Wilhelm-Leuschner-Str. 60', '1955/01/16', 73954.27, 63, 'ILY69079');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (730, 'Celia', 'Mertz', 't.zapata@owlpost.hr', 'Kadoelen', 'Ewald-Röll-Str. 157', '1994/03/01', 92148.27, 15, 'AFI98555');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (731, 'Marwa', 'Schultz', 'v.abreu@relaybox.com.ar', 'Angwin', 'Parvis de la Barbe 363', '1979/10/28', 42589.15, 48, 'SRY09578');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (732, 'Reza', 'West', 'c.cerda@owlpost.ru', 'New Denham', 'Victoriastraat 371', '1961/06/24', 19263.37, 58, 'PQV75926');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (733, 'Ilyas', 'Delgadillo', 'v.larson@mailtrail.co.jp', 'Bad Kleinen', 'Alte Landstr. 486', '1959/10/04', 39564.77, 72, 'UDG56995');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (734, 'Cornell', 'Amaya', 's.reyes@postbox.com.mx', 'Le Mans', 'Parc Augustin 361', '1954/08/03', 57307.92, 4, 'WBP58932');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (735, 'Ottilie', 'Friesen', 'e.ryan@sendwise.com.mx', 'Ketzin', 'Hermanspark 342', '1991/12/18', 35414.37, 8, 'DHH46540');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (736, 'Matthew', 'Volkman', 'n.kuhic@dropletter.com.au', 'Sopeira', 'Voie d''Assas 47', '1970/12/13', 64068.6, 58, 'MIM91763');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (737, 'Malika', 'Nájera', 'n.mcglynn@mailgrove.hu', 'Dickinson', 'Camino Jesús Mireles Heredia 408', '1974/07/20', 30390.52, 7, 'UTS82414');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (738, 'Llewellyn', 'Perea', 'h.vandenpol@mailbrook.com.br', 'Heusden', 'Alisaweg 62', '1950/01/25', 87921.55, 1, 'NPZ19982');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (739, 'Steven', 'Bergstrom', 'v.rael@mail.kestrel.co.jp', 'Pen Argyl', 'Düsseldorfer Str. 65', '1966/08/01', 68470.93, 66, 'SUW48618');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (740, 'Mik', 'Rippin', 'x.flatley@mailnest.com.ar', 'Encinas', 'Ramal Carlos Valencia Delafuente 53', '1995/03/06', 44119.39, 83, 'EVB94936');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (741, 'Leah', 'Hidalgo', 'w.saavedra@inboxly.tv', 'Mevagissey', 'Parque Pedro Robledo Serrato 101', '1963/07/10', 30426.81, 10, 'QAM73252');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (742, 'Furman', 'Kreiger', 'i.garrido@dropletter.ru', 'Caerleon', 'West View 129', '1954/06/16', 79140.92, 35, 'YKU16510');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (743, 'Hank', 'Urías', 'l.altamirano@inboxhaven.fr', 'Summerhouse', 'S Broadway 364', '1984/03/09', 13953.79, 64, 'CBX61103');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (744, 'Margarita', 'Saiz', 'q.palomo@inboxly.it', 'Firmi', 'Dare Place 468', '1985/09/22', 7103.16, 68, 'HZV57510');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (745, 'Rhiannon', 'Declercq', 'f.willems@quillpost.to', 'Caldes de Malavella', 'Edificio Eduardo Rosado Melgar 73', '1965/03/14', 88865.22, 49, 'WLE74638');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (746, 'Jasper', 'de Jong', 'l.delao@mailbrook.org', 'Port de Pollença', 'Entrada Mariana Candelaria Oquendo 89', '1976/08/26', 40235.99, 100, 'FHQ22672');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (747, 'Nowi', 'Barreto', 's.brakus@mailcrate.co.kr', 'Gilmer', 'Jazzlyngracht 288', '1966/12/15', 33348.01, 73, 'QCY23465');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (748, 'Jenifer', 'van de Pol', 'q.cormier@mailbrook.se', 'Champsecret', 'Voie Nikolaus 266', '2004/06/17', 86419.26, 71, 'RUO24832');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (749, 'Dorian', 'Mondragón', 'z.vanveen@postlane.com.mx', 'Cumberland Hill', 'Declan Island 33', '1963/01/18', 61281.09, 33, 'BUG51898');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (750, 'Azra', 'Auer', 'l.zuiderveld@mailfront.it', 'Wissen', 'Quai des Francs-Bourgeois 106', '1987/02/13', 37782.36, 76, 'SYR81914');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (751, 'Leila', 'Muñoz', 'w.pena@notebay.au', 'Kyogle', 'Norfolk Road 75', '1997/04/01', 15616.16, 18, 'EOA71509');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (752, 'Ray', 'Hoeger', 't.villalobos@sendpoint.com.br', 'Sandersleben', 'Mercado Débora 286', '1982/01/21', 40366.42, 95, 'KWR96488');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (753, 'Youp', 'Hickle', 'l.corona@mailgrove.info', 'Rheinsberg', 'Jardin verte 362', '1979/12/14', 57821.1, 29, 'WAM61516');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (754, 'Alina', 'Rietman', 'v.lubowitz@mailnest.ch', 'Puriton', 'Riera Raquel 440', '1956/05/13', 37848.81, 41, 'VRC81626');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (755, 'Sophia', 'de Haan', 'y.janssens@notebay.co.za', 'Moordorf', 'Cours Hermiston 115', '1964/02/11', 25385.83, 92, 'BLG61141');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (756, 'Manuel', 'Correa', 'f.puente@postwave.in', 'Sainte-Catherine', 'W 4th Avenue 204', '1980/06/28', 3330.32, 2, 'NKZ72650');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (757, 'Elif', 'Abeyta', 'v.sotelo@postwave.com.ar', 'Zelem', 'Ardadijk 77', '2004/09/23', 83390.67, 87, 'VUK37055');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (758, 'Summer', 'Balderas', 'e.nienow@notebay.hr', 'New Lisbon', 'Parque Hernán Tovar Rosario 421', '2005/06/16', 51184.76, 98, 'CFQ52150');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (759, 'Mia', 'Martens', 'h.cartwright@mailgrove.co.za', 'Durón', 'Am Gesundheitspark 422', '1993/10/07', 44137.18, 77, 'BYG89256');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (760, 'Lela', 'Sánchez', 'b.anaya@letterhub.br', 'Trévou-Tréguignec', 'van den Bergpark 497', '1951/07/19', 24971.05, 38, 'FQZ38283');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (761, 'Virginia', 'Barrera', 'z.valenzuela@pigeonpost.ch', 'Salisbury', 'Daniel Circle 308', '1974/08/19', 81841.54, 51, 'JDU62582');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (762, 'Nolan', 'Lueilwitz', 'o.lerma@dropletter.se', 'Bruyères-et-Montbérault', 'Grundermühlenweg 418', '1996/07/07', 76407.83, 89, 'ZBY75606');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (763, 'Senn', 'Ledner', 'd.vandoorn@postfield.to', 'Gateshead', 'van Doorndijk 103', '1984/02/11', 14390.39, 62, 'HZL85514');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (764, 'Brenn', 'Breitenberg', 'p.vazquez@notebay.net', 'Harris', 'Jipdijk 416', '1999/04/22', 13410.58, 46, 'OTH16201');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (765, 'Pinkie', 'Kling', 'u.duenas@relaybox.ch', 'Rhuddlan', 'Rue de Nesle 256', '1981/11/02', 81159.23, 83, 'UHA05047');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (766, 'Milford', 'Cotto', 'd.rivero@inboxhaven.de', 'Sainte-Marthe', 'Arroyo Rodrigo 304', '1963/03/23', 43191.26, 13, 'ZPY23900');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (767, 'Precious', 'Doyle', 'u.soto@mailnest.co.za', 'Berry', '3rd Avenue 326', '1979/03/26', 85893.21, 61, 'DAT80417');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (768, 'Humberto', 'Hudson', 'v.estevez@mailnest.is', 'Neumünster', 'Allée d''Alésia 452', '1970/08/30', 82420.35, 87, 'OJD54595');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (769, 'June', 'Vink', 'n.denadel@mailtrail.com.sg', 'Vouzon', 'Daniplantsoen 171', '1975/12/16', 35650.54, 80, 'BHL93994');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (770, 'Kristie', 'Bosch', 'j.labadie@mailwharf.tk', 'El Franco', 'Desmetweg 429', '1981/04/21', 58451.5, 49, 'JLM79822');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (771, 'Phoebe', 'Hintz', 'i.willems@box.quillpost.co.za', 'Brinkin', 'Sauer-Botsford Place 289', '1983/11/18', 53808.37, 33, 'GPU80467');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (772, 'Homero', 'Olivo', 'v.garcia@mailvale.com.au', 'Center Moriches', 'Barrio Ricardo 303', '1997/10/24', 90608.65, 60, 'CGU76519');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (773, 'Berniece', 'McGlynn', 'g.carrion@quillpost.cl', 'Catasauqua', 'van Ginnekenpark 317', '1970/07/10', 72131.08, 95, 'ARB79848');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (774, 'Bernardo', 'Urbina', 'q.merino@box.quillpost.tk', 'Bellingen', 'Zeynebgracht 87', '1983/01/18', 46535.62, 70, 'GGP18487');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (775, 'Haley', 'Verstraete', 'v.dibbert@mail.kestrel.jp', 'Hatton Vale', 'Teltower Str. 188', '2002/01/01', 8901.19, 3, 'MCJ26362');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (776, 'Lien', 'Gaitán', 'j.verdugo@postridge.com.au', 'Molenstede', 'Quinndijk 349', '1976/10/03', 89608.23, 20, 'SGX79047');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (777, 'Idell', 'Balderas', 'l.bartoletti@letterhub.cz', 'Dennington', 'Steinbücheler Feld 439', '1969/07/03', 29112.73, 50, 'YDT11811');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (778, 'Lorenzo', 'Delacrúz', 'o.shields@dropletter.ch', 'Thisnes', 'Fürstenbergstr. 482', '1963/10/17', 96408.9, 65, 'NNA79982');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (779, 'Daantje', 'van den Broek', 'x.gaytan@notebay.co.za', 'Tennenbronn', 'Voie Leana 185', '1963/03/20', 78727.03, 74, 'RMB66112');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (780, 'Samuel', 'Lomeli', 'b.wintheiser@mailbrook.ch', 'Santiago de la Puebla', 'Weißdornweg 115', '1997/10/20', 65263.74, 94, 'WOB54732');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (781, 'Caleigh', 'Carvajal', 'h.hodkiewicz@mailbeam.co.uk', 'Droue-sur-Drouette', 'Antoniplantsoen 236', '2005/10/18', 5991.16, 61, 'VHT02946');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (782, 'Carmen', 'Cano', 'm.vanderheijden@mailwharf.tv', 'Simmern', 'Lingenfeld 201', '1964/06/08', 842.22, 57, 'SCO55281');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (783, 'Wilfred', 'Rentería', 'e.fuentes@mailnest.co.jp', 'Asin', 'Hand Crescent 381', '1985/04/27', 67818.75, 52, 'WXL92518');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (784, 'Aliza', 'Bañuelos', 'c.roberts@letterhub.co.jp', 'Blacon', 'Rue Montorgueil 243', '1992/01/21', 82819.25, 3, 'LVG17648');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (785, 'Conor', 'Delvalle', 'c.turcotte@swiftmail.hr', 'Padrenda', 'Jacob View Rd 325', '1955/09/25', 3233.34, 54, 'DGE31071');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (786, 'Monte', 'McDermott', 'y.medhurst@mailwharf.is', 'Sangatte', 'Passage de Provence 183', '1997/12/04', 7599.71, 20, 'ZXP05114');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (787, 'Alexander', 'Hermiston', 'o.hodkiewicz@inboxly.nl', 'East Brainerd', 'Boulevard des Saussaies 280', '1964/10/18', 6874.28, 63, 'YMR99925');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (788, 'Euna', 'van der Linden', 'm.kling@inkpost.hr', 'North Sioux City', 'Vosplantsoen 456', '1993/12/06', 28105.72, 82, 'BPC15601');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (789, 'Judd', 'Monroy', 'w.jacobs@mail.kestrel.co.uk', 'Minnetonka Mills', 'Isabella Street 214', '1969/07/24', 67565.04, 84, 'SMH08999');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (790, 'Dewey', 'Bruen', 'c.montoya@sendwise.nl', 'Sutton Bridge', 'Emmapark 183', '1975/10/08', 55626.1, 2, 'BTM83743');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (791, 'Guillermo', 'Méndez', 'x.leyva@postcove.au', 'Quintanilla de Arriba', 'Oosterhuisstraat 259', '1951/04/21', 95944.09, 70, 'TVW38706');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (792, 'Glenda', 'Mertz', 'o.larson@inkpost.com.au', 'Puebla de Albortón', 'Calle Alfredo Apodaca Bustos 35', '1955/08/27', 55728.57, 94, 'WZO38127');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (793, 'Benedict', 'Garica', 'o.acevedo@web.postbox.org', 'Léognan', 'Terrenos Claudio 269', '2005/12/22', 33158.27, 54, 'YHE99927');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (794, 'Laurianne', 'Lebrón', 'b.damore@swiftmail.net', 'Meadow Springs', 'Lara Track 245', '1970/07/10', 21234.3, 37, 'FWB73016');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (795, 'Carla', 'Yundt', 'g.gutierrez@postcove.to', 'East Mackay', 'Nandweg 39', '1962/03/05', 41618.66, 95, 'CXO69680');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (796, 'Avis', 'van Dongen', 'j.rosenbaum@maildock.com.ar', 'Helmbrechts', 'Drève Nitzsche 280', '1953/09/27', 27255.08, 52, 'KME75474');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (797, 'Noelia', 'Murray', 't.reynolds@swiftmail.com.ar', 'Can Pastilla', 'Alexander Square 180', '1982/08/02', 70818.89, 31, 'KQY00835');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (798, 'Marianne', 'Naranjo', 'm.garza@notebay.gr', 'Crystal Lake', 'Julesstraat 169', '1974/04/19', 65292.88, 72, 'CSZ74670');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (799, 'Vernice', 'Acosta', 'k.mohr@swiftmail.ch', 'Gagnac-sur-Garonne', 'Decockweg 150', '1964/12/07', 10216.04, 34, 'KQD88236');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (800, 'Kelvin', 'Ward', 'g.treutel@relaybox.is', 'Sipplingen', 'Stefangracht 483', '2003/07/11', 60401.99, 37, 'RRO79202');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (801, 'Dora', 'Mondragón', 'v.pizarro@inboxly.ch', 'La Laguna', 'Willow Close 436', '1982/06/10', 25174, 71, 'ZWJ70140');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (802, 'Philip', 'Solorzano', 'x.zapata@sendpoint.com.mx', 'Valley Mills', 'Boerstraat 479', '1993/04/09', 71413.59, 77, 'SMD40932');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (803, 'María de los Ángeles', 'Márquez', 'i.blanco@swiftmail.de', 'Moosup', 'Coenweg 403', '1971/10/11', 65969.32, 79, 'ZPH20116');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (804, 'Triston', 'Rascón', 'd.almaraz@pigeonpost.is', 'Stadtroda', 'Alexander Court 393', '1985/08/20', 68222.92, 17, 'ZSW32109');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (805, 'Delores', 'Cano', 'o.baeza@lettercloud.in', 'Union City', 'Voie Schroeder 288', '1956/07/07', 64859.53, 32, 'UFE89895');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (806, 'Dasia', 'Altenwerth', 'f.alvarado@notewire.cl', 'Talloires', 'W Division Street 395', '1974/02/27', 94138.84, 72, 'LCI00011');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (807, 'Gail', 'Rangel', 'n.champlin@web.postbox.ch', 'Doe Valley', 'Hunter Drive 358', '1966/01/30', 13214.09, 33, 'RRJ71314');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (808, 'Willy', 'Reichert', 'x.velazquez@postbox.co.uk', 'Poynette', 'Julietteweg 192', '1964/07/08', 5295.92, 66, 'YGF35630');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (809, 'Marcelle', 'Nieves', 'p.gorczany@mailgrove.au', 'Cerisy-la-Salle', 'Avenue Henry 220', '1986/03/19', 19707.66, 95, 'AQL98545');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (810, 'Rey', 'Báez', 'c.feliciano@mailbrook.cl', 'Staplehurst', 'Place La Boétie 298', '1954/09/28', -870.83, 40, 'VPK66779');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (811, 'Margret', 'Satterfield', 'm.deruiter@letterloft.com', 'Castro-Urdiales', 'Ramal Vicente Navarro Saucedo 291', '1996/11/26', 46576.03, 36, 'BWZ19770');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (812, 'Lyam', 'Godoy', 'd.herrera@swiftmail.com.mx', 'Bushmills', 'Mathispark 453', '2002/11/28', 12910.97, 82, 'IZC37771');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (813, 'Verdie', 'Wiegand', 't.montemayor@mailcrate.com.mx', 'Melide', 'Cours de Flandre 419', '1985/11/14', 30934.4, 82, 'ZOI67672');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (814, 'Christop', 'Kuhic', 'k.sauceda@owlpost.nl', 'Ware', 'Passage Swift 201', '1990/05/08', 12350.84, 48, 'SYV47783');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (815, 'Gregg', 'Mol', 'g.turner@notebay.co.kr', 'Santa Cruz de la Zarza', 'Kobeweg 166', '1993/06/26', 88158.33, 73, 'EVG21572');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (816, 'Aiden', 'Caldera', 'f.oconner@mailmeadow.se', 'Vaartbroek', 'Julielaan 121', '1976/05/10', 59257.44, 5, 'EJX58466');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (817, 'Robert', 'Runolfsdottir', 'n.alcaraz@mailfront.tv', 'Greenock', 'van Loonstraat 241', '1965/04/01', 90327.01, 76, 'YHD27187');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (818, 'Petra', 'Pérez', 'u.terlouw@postridge.co.za', 'Kalispell', 'Edificio Hermenegildo Moreno Benítez 217', '1968/05/17', 57263.24, 66, 'YUD91428');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (819, 'Ayman', 'Robles', 's.ritsma@maildock.ru', 'Bujaraloz', 'Brouwerweg 99', '1971/09/26', 33729.2, 3, 'OQJ92945');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (820, 'Manuel', 'Meza', 'y.terry@mailtrail.ru', 'Vreren', 'Greifswalder Str. 469', '2003/09/19', 84611.61, 39, 'NHE02466');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (821, 'Madonna', 'Ocasio', 'o.kertzmann@web.postbox.co.uk', 'Johnsonburg', 'Place des Francs-Bourgeois 182', '1956/01/17', 84431.56, 39, 'GCA86670');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (822, 'Axel', 'Dekker', 'v.mueller@courierly.co.kr', 'Sindelfingen', 'Salisbury Road 29', '1982/10/03', 1006.42, 84, 'MYL01160');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (823, 'Ada', 'Robel', 'b.beier@inkpost.cz', 'Hoogezand', 'Hugolaan 331', '1960/10/03', 99909.46, 72, 'EMZ56707');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (824, 'Marielle', 'Anaya', 'z.bravo@mailwharf.tv', 'Wentworthville', 'Marthepark 79', '1981/08/22', 45524.18, 67, 'LVG74256');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (825, 'Debbie', 'Corsten', 'a.jaquez@parcelnet.net', 'Schulzendorf', 'Kai Loop 345', '1994/05/20', 40740.4, 31, 'ZOH51533');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (826, 'Corene', 'Shields', 't.olmos@postbox.co.jp', '''s-Hertogenbosch', 'Timmermansplantsoen 354', '1980/06/28', 1588.61, 32, 'HKQ31003');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (827, 'Jan', 'Villegas', 'h.villalobos@postridge.fr', 'Kealba', 'Heaney Loop 197', '1985/04/27', 60359.88, 32, 'IHR85448');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (828, 'Savi', 'Murazik', 'e.castro@inboxhaven.se', 'Biberach an der Riß', 'Timstraat 302', '1959/02/05', 60007.79, 71, 'ZVQ12247');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (829, 'Josh', 'Verstraete', 'b.reinger@relaybox.info', 'Laurel Springs', 'Oliviaweg 411', '1991/04/24', 70879.69, 27, 'EJV47152');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (830, 'Roosevelt', 'Sanford', 't.hessel@courierly.info', 'Wachau', 'Thiboweg 420', '1968/02/17', 47073.72, 1, 'HQB04887');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (831, 'Orlando', 'Domínguez', 'q.merino@mailtrail.to', 'New Richmond', 'Manzana Mario Laureano Acevedo 90', '1992/05/21', 97968.84, 62, 'RMK48214');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (832, 'Salvatore', 'Lara', 'c.rios@postcove.jp', 'Abbotsbury', 'van Ginnekenlaan 230', '1951/11/05', 47724.46, 52, 'DTI81961');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (833, 'Brent', 'Melgar', 'i.driessen@relaybox.com.mx', 'Walton Hills', 'Ashton Meadow 104', '1995/04/27', 10796.85, 39, 'MBT23110');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (834, 'Diego', 'Adorno', 'j.brito@letterloft.de', 'Valdevacas de Montejo', 'Bornheimer Str. 426', '1994/04/12', -231.23, 57, 'EPV67695');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (835, 'Emilie', 'Menchaca', 'y.boer@mailcanyon.nl', 'Gladstone', 'Vía Pública Reina 434', '2001/08/02', 41039.7, 85, 'BRV90337');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (836, 'Zackery', 'Haro', 'm.schumm@postbox.cl', 'Homberg', 'Vandenbroecklaan 164', '1980/12/16', 77173.15, 49, 'REL22319');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (837, 'Femke', 'Juárez', 'f.calvillo@postridge.cl', 'Julbach', 'Callum Track 166', '1950/10/25', 70948.11, 31, 'KTM98276');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (838, 'Thijs', 'Greenfelder', 'c.salgado@swiftmail.cl', 'South Kolan', 'Koss Parade 18', '1964/02/07', 44411.49, 63, 'OFI74337');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (839, 'Naud', 'Holguín', 'c.armijo@postcove.it', 'Gommersheim', 'Steinstr. 152', '1975/09/27', 13478.41, 89, 'LGW94255');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (840, 'Eliana', 'Guardado', 'o.oosterhuis@sendwise.de', 'Cloyes-sur-le-Loir', 'de Bruijnweg 85', '1999/04/26', 5877.2, 53, 'EPL20556');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (841, 'Golda', 'Covarrubias', 'n.espinosa@mailpier.com.sg', 'Evadale', 'Marvin Track 318', '1960/08/23', 72485.97, 43, 'APN15169');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (842, 'Alisha', 'Monroy', 'o.nunez@quillpost.br', 'Stoumont', 'Larsstraat 253', '1957/10/23', 25357.76, 97, 'UGP11233');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (843, 'Elias', 'Benavídez', 'o.robledo@mailcrate.ru', 'Partington', 'Meisenweg 134', '1971/05/03', 74980.95, 43, 'YFF45991');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (844, 'Sten', 'van der Laan', 'p.beltran@mailcanyon.jp', 'Glencoe', 'Gabriella Drive 119', '1986/02/03', 29571.9, 32, 'YBU22781');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (845, 'Santos', 'Girón', 't.vonrueden@letterbay.de', 'Pineville', 'Nielspark 235', '1988/07/29', 97446.75, 4, 'YTS82770');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (846, 'Emmitt', 'Fonseca', 'g.ward@stampline.co.jp', 'Saint-Léger-des-Vignes', 'Lola Hill 70', '1989/03/05', 96769.14, 71, 'UUU58253');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (847, 'Lander', 'Méndez', 'u.kilback@mailmeadow.gr', 'Bellefontaine Neighbors', 'Dhünnstr. 206', '1953/01/19', 63220.81, 16, 'USL76697');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (848, 'Joana', 'Villaseñor', 'i.vanveen@postwave.info', 'Fox Point', 'Impasse Renner 10', '1985/04/11', 19391.93, 47, 'XYF22720');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (849, 'Erich', 'Leannon', 'o.vandevelde@mailbeam.mn', 'Nidderau', 'Femlaan 12', '1953/10/25', 27938.02, 53, 'IVR50381');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (850, 'Krystina', 'Wiegand', 'u.romero@inboxhaven.co.uk', 'Walkern', 'Groothuizenpark 256', '1988/01/09', 59800.31, 48, 'GBQ08038');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (851, 'Makenna', 'Valenzuela', 'n.kramer@swiftmail.com.mx', 'Tecoma', 'Ethan Knoll 98', '2000/03/30', 42036.54, 97, 'CWV11641');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (852, 'Ramon', 'Olivares', 'j.sanders@postbox.jp', 'Yarravel', 'Voie Tremblay 83', '1976/02/27', 71058.91, 70, 'QNG03656');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (853, 'Chelsie', 'Quiñónez', 'g.negrete@mailorbit.is', 'Harlow', 'Hüscheider Str. 133', '1993/06/28', 95326.17, 60, 'VVJ36082');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (854, 'Nicklaus', 'Weimann', 'i.oosterhuis@mailgrove.to', 'Cottesmore', 'Impasse Carter 421', '1950/09/25', 12786.66, 64, 'IBV98056');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (855, 'Trevor', 'O''Keefe', 'l.zboncak@inboxly.se', 'Saint-Jean-de-Sixt', 'Paseo Alejandra Cervántez Flores 416', '1953/06/11', 42619.22, 15, 'YHP40154');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (856, 'Zofia', 'Vandamme', 'q.adame@letterbay.tv', 'Devizes', 'Janssenstraat 220', '1967/10/29', 44068.84, 4, 'ETR61655');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (857, 'Landen', 'Kiehn', 'e.valenzuela@inboxly.com.sg', 'Broxbourne', 'Mülheimer Str. 439', '1997/03/01', 15423.86, 40, 'LPJ79557');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (858, 'Marcos', 'Moen', 'd.vanvliet@letterloft.se', 'Bladensburg', 'Arroyo Victoria 459', '1978/09/26', 92431.73, 44, 'TKL73957');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (859, 'Mirza', 'Nava', 'k.weissnat@postcove.au', 'Tootgarook', 'Porte Nguyen 105', '1956/11/11', 6699.99, 55, 'EAI94549');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (860, 'Esteban', 'Carter', 't.king@postlane.hu', 'Klingenthal', 'Alexander Circle 322', '1981/09/08', 9879.66, 1, 'BWU95343');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (861, 'Kaia', 'Ponce', 'c.white@notewire.hu', 'Colomars', 'Claire Run 100', '1981/04/30', 42677.56, 78, 'LOK91793');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (862, 'Ana', 'Rojo', 'y.bahena@mailtrail.info', 'Wépion', 'Washington Street 22', '1981/01/10', 12994.7, 22, 'ORN84505');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (863, 'Watson', 'Breitenberg', 'c.jenkins@mailtrail.hu', 'Périgueux', 'Karl-Jaspers-Str. 424', '1992/11/24', 32737.5, 77, 'PZN77167');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (864, 'Bram', 'Frías', 'p.damore@owlpost.is', 'Lebbeke', 'Colonia Lorenzo Amaya Muro 283', '1977/12/09', 94098.72, 81, 'FEC74949');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (865, 'Dina', 'Montéz', 'w.rosario@mailmeadow.com.ar', 'Quarryville', 'Stokes Way 78', '1959/11/26', 4355.01, 40, 'MPT84242');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (866, 'Ismail', 'Deleón', 'h.arias@postbox.net', 'Buckie', 'Floreplein 486', '1992/08/23', 19477.96, 60, 'GMJ78308');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (867, 'Nigel', 'Emmerich', 'f.tamayo@mailtrail.tk', 'North Geelong', 'Extramuros Patricio Ruelas Valles 409', '1976/08/14', 16105.46, 37, 'QSW65468');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (868, 'Yasmin', 'Wilkinson', 'q.anderson@letterhub.co.za', 'Easington', 'Place du Dahomey 456', '1950/02/04', 15670.26, 52, 'YRO05780');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (869, 'Alvera', 'Huisman', 'o.armas@swiftmail.de', 'Huldenberg', 'Poplar Street 103', '1982/09/26', 51732.74, 1, 'HLU53785');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (870, 'Vaughn', 'Esquivel', 'f.renteria@sendpoint.is', 'Challenge-Brownsville', 'Janneplein 421', '1989/03/10', 22814.54, 64, 'RXY04109');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (871, 'Wilhelm', 'Crona', 'e.raynor@mailgrove.br', 'Kalbar', 'Jardines Concepción 346', '1962/04/13', 97280.12, 4, 'JEX82111');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (872, 'Amelie', 'Haag', 'm.pouros@notebay.de', 'Carlton', 'Passage de Provence 120', '1963/06/19', 40062.98, 26, 'TSE78781');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (873, 'Eleonora', 'Olivárez', 'c.molina@letterloft.it', 'Pantin', 'Parkside 135', '1950/02/09', 98283.58, 54, 'WQE14622');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (874, 'Ernest', 'Batz', 'm.kuvalis@mailcrate.it', 'Villetelle', 'Passage d''Abbeville 62', '1981/04/24', 48055.61, 7, 'WHN79065');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (875, 'Annetta', 'Barreto', 'g.ibarra@mail.kestrel.info', 'Wanchese', 'Extrarradio Julio 240', '1957/10/26', -972.27, 79, 'OJE77945');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (876, 'Tyra', 'van der Laan', 'e.marrero@postfield.tv', 'Champs-sur-Yonne', 'Juliettedreef 453', '1969/09/01', 13457.44, 40, 'LUE89295');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (877, 'Madelief', 'Adame', 'r.botsford@letterhub.fr', 'Aguilar de Segarra', 'Claesweg 336', '1987/03/26', 65864.14, 36, 'DAQ42941');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (878, 'Lessie', 'van der Meer', 'a.longoria@parcelnet.fr', 'Saint-Lubin-des-Joncherets', 'Sienna Terrace 272', '1997/03/22', 76558.05, 46, 'AWX50657');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (879, 'Eliza', 'Gil', 'i.hand@web.postbox.nl', 'Berkheim', 'Reilly Boulevard 278', '1963/05/03', 80592.15, 13, 'LYA25700');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (880, 'Sami', 'Rempel', 's.madrid@postwave.br', 'Mogente', 'Parque Cristina 500', '1957/02/15', 12933.67, 74, 'YCV34996');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (881, 'Jennie', 'Beer', 'c.cerda@owlpost.au', 'Morchard Bishop', 'John Summit 40', '1978/09/28', 29902.31, 44, 'ENA41701');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (882, 'Godfrey', 'Maes', 'm.mann@postfield.tv', 'Rupert', 'Peter-Joseph-Lenné-Str. 15', '1953/03/08', 90171.87, 39, 'NMY61364');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (883, 'Agustin', 'Alanis', 'c.navarrete@mailvale.net', 'Redgranite', 'Lennertstraat 306', '1953/08/19', 68882.22, 28, 'UZP81604');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (884, 'Jelmer', 'Murray', 'm.mesa@notewire.it', 'Clay Center', 'Porte Irving 137', '1989/07/25', 87658.58, 70, 'GHN76014');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (885, 'Margie', 'Franecki', 'i.diaz@postwave.co.jp', 'Rello', 'Carl-Duisberg-Str. 220', '1999/03/19', 61584.81, 55, 'XVB24918');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (886, 'Pío', 'Viera', 'q.montemayor@letterloft.cz', 'Holwert', 'John Plaza 326', '1972/01/04', 14427.75, 65, 'TJA45575');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (887, 'Eliana', 'Gerhold', 'p.razo@mailorbit.gr', 'West Memphis', 'Dylan View Rd 290', '1972/09/03', 11659.32, 35, 'TST10074');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (888, 'Olaf', 'Meléndez', 's.lemke@letterhub.se', 'Wilhelmitor - Süd', 'Lauraplein 46', '1964/07/08', 73.47, 50, 'LGJ94403');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (889, 'Lowie', 'Kuphal', 'x.armas@mailtrail.it', 'Hinchinbrook', 'Amydreef 454', '1959/08/21', 70044.6, 41, 'EBR73329');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (890, 'Tanya', 'Ortiz', 's.smitham@pigeonpost.com', 'Markt Nordheim', 'Cours Israel 275', '1973/07/28', 65724.55, 45, 'CQL28389');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (891, 'Juliette', 'Viera', 's.muniz@lettercloud.info', 'Nunspeet', 'Hansen Grove 291', '2004/02/11', 18724.93, 49, 'VBA31254');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (892, 'Delmer', 'Delgado', 'u.cartwright@pigeonpost.co.uk', 'Neudenau', 'John Summit 180', '1987/10/28', 78081.63, 36, 'LOT75202');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (893, 'Kristine', 'Ontiveros', 'g.willms@quillpost.br', 'Crooked Lake Park', 'Parc Ziemann 400', '1981/12/12', 48548.45, 92, 'SLJ17239');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (894, 'Guiseppe', 'Castillo', 'z.angulo@mailvale.com.ar', 'Puentedura', 'van den Polpark 440', '1993/04/20', 88516.79, 57, 'ZCV07668');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (895, 'Colin', 'Bernal', 'k.urrutia@courierly.tv', 'Saint-Aubin-des-Bois', 'Arrabal Teresa 429', '1953/10/13', 3107.99, 15, 'XNN55299');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (896, 'Trever', 'Viera', 'y.armendariz@mailtrail.net', 'Porto Cristo', 'Price Square 233', '1964/02/14', 47235.68, 68, 'GLL52323');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (897, 'Octavia', 'Centeno', 'j.palacios@mailharbor.to', 'Tilden', 'Rue Saint-Bernard 261', '1989/07/02', 17684.43, 35, 'XBS62866');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (898, 'Rodger', 'Hammes', 'd.marks@mailvale.com.sg', 'Bretteville-sur-Odon', 'Karl-König-Str. 373', '1996/09/04', 3502.12, 56, 'OYQ88481');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (899, 'Fatima', 'Ankunding', 'j.urena@maildock.co.za', 'Dewart', 'Maasweg 356', '1968/03/10', 28252.54, 18, 'YQZ56193');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (900, 'Jewel', 'Mayert', 'j.leffler@stampline.com', 'el Poblenou', 'Cuesta Óscar 107', '1971/05/10', 84925.21, 23, 'PGL21115');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (901, 'Aletha', 'Lugo', 'z.harvey@mailharbor.nl', 'North Bethesda', 'Lucieplein 252', '1969/08/02', 69549.38, 48, 'XMU48014');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (902, 'Ada', 'Ortiz', 'q.quigley@relaybox.au', 'Belair', 'Ludwig-Knorr-Str. 69', '1973/09/25', 53808.91, 95, 'WKP89472');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (903, 'Hellen', 'Naranjo', 'j.ochoa@postfield.de', 'Towner', 'Poblado Jaime 219', '1969/01/10', 49205.11, 11, 'FXK45997');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (904, 'Jakob', 'Esparza', 'a.goldner@sendwise.com.br', 'Crookston', 'Huerta Olivia Granados Lucio 385', '1963/04/12', 56564.2, 32, 'ZFA84493');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (905, 'Bo', 'Verhaeghe', 'f.sarabia@mailvale.is', 'Hutchins', 'Bloque Elisa 73', '1955/12/02', 7936.42, 84, 'MKS04630');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (906, 'Rashad', 'Bahena', 'h.delafuente@mailharbor.com.sg', 'Güevéjar', 'Oliver Mews 439', '1977/07/24', 41183.65, 41, 'RLA67364');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (907, 'Carlton', 'Schamberger', 'r.boyer@mailtrail.to', 'Luray', 'Jacobson Hill 137', '1971/08/31', 57802.32, 27, 'BGL68573');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (908, 'Alfredo', 'Perales', 'q.avalos@mailspring.tv', 'Lorup', 'Puente Andrea Moya de Anda 295', '1975/12/12', 64778.56, 2, 'RFL67014');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (909, 'Valerie', 'Dietrich', 'w.garza@box.quillpost.co.kr', 'Busto de Bureba', 'Skye Estate Dr 374', '1955/02/22', 99522.51, 86, 'ANV12051');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (910, 'Ashlee', 'Velázquez', 'q.fajardo@mailharbor.co.uk', 'Reichertshofen', 'Mariedreef 272', '1994/10/21', 77178.53, 94, 'LLM36919');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (911, 'Vivianne', 'Gutkowski', 'n.ruecker@mailspring.ch', 'Andolsheim', 'Huerta Germán 161', '1955/08/26', 25858.28, 99, 'UXY86996');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (912, 'Cristal', 'Windler', 'p.candelaria@mailpier.to', 'Villebois', 'Meckhofer Feld 181', '1998/03/20', 89593.6, 33, 'PII98053');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (913, 'Grayce', 'Espinoza', 'z.maggio@mailmeadow.hu', 'Codford', 'Jannedreef 228', '1985/05/05', 7055.83, 8, 'KYJ29786');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (914, 'Terrance', 'Duarte', 'i.porras@parcelnet.br', 'Dillsboro', 'Calle Leonor Raya Hinojosa 209', '1984/03/01', 21338.85, 8, 'FXX98786');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (915, 'Zeynep', 'Batista', 'o.valdivia@inboxly.hr', 'Somonauk', 'Parvis de la Victoire 249', '1959/03/19', 50352.17, 80, 'TYD65385');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (916, 'Pasquale', 'Bermúdez', 'a.mraz@mailbeam.hu', 'Tenneville', 'Aydengracht 471', '1954/04/03', 32621.53, 36, 'EQA70062');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (917, 'Vincent', 'Bauch', 'e.gallardo@swiftmail.de', 'Deidesheim', 'N Broadway 94', '2002/07/09', 45543.42, 33, 'WEW35151');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (918, 'Meaghan', 'Ruelas', 'r.barrios@notebay.au', 'Swineshead', 'Walter-Hochapfel-Str. 209', '1970/11/24', 30390.63, 7, 'SDL35452');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (919, 'Amparo', 'West', 'f.mohr@postwave.net', 'Pommelsbrunn', 'Kohler Mews 231', '2005/10/05', 94615.71, 63, 'HBJ42363');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (920, 'Agustina', 'Abernathy', 'l.hagenes@postwave.com.ar', 'Bel Air North', 'Jaydaplantsoen 148', '1966/01/12', 64249.02, 52, 'MWA06866');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (921, 'Joy', 'Peralta', 'b.noriega@letterloft.fr', 'Burwash', 'Chemin Coppens 291', '1995/02/10', 14438.54, 91, 'EOL85067');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (922, 'Cleora', 'Rohan', 'y.moore@mailridge.to', 'Colmenar', 'Boulevard de Paris 18', '1973/04/24', 97428.04, 5, 'ZXL42577');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (923, 'Juana', 'Anguiano', 'h.alanis@mailwharf.it', 'Fostoria', 'Avenue d''Abbeville 282', '1974/05/21', 32520.64, 97, 'LHG69333');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (924, 'Kira', 'Ulibarri', 'c.urias@postridge.com.au', 'Hoddesdon', 'Aldea Daniel 215', '1999/10/27', 61824.62, 74, 'ZZP00649');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (925, 'Alaina', 'Kovacek', 'w.harris@mailnest.de', 'Rio Vista', 'Claeyspark 464', '1966/06/26', 49828.29, 80, 'ICM73665');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (926, 'Thalia', 'Villarreal', 'y.blanda@mailwharf.de', 'Argujillo', 'Warrelaan 139', '1985/04/08', 96100.89, 25, 'QEG53023');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (927, 'Hilma', 'Price', 'd.rivero@postwave.com.mx', 'Kingston', 'Rue Oberkampf 384', '1974/05/09', 96666.25, 7, 'EMK89428');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (928, 'Eldred', 'Hodkiewicz', 'j.champlin@inkpost.com.br', 'Tence', 'Poelspark 168', '1960/09/12', 57846.29, 60, 'OCA49171');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (929, 'Jarrett', 'Janssen', 'p.buckridge@mailfront.mn', 'Camós', 'Poppy Mall 54', '1973/06/07', 62621.04, 82, 'QDU08028');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (930, 'Carolina', 'Dietrich', 'k.schuster@postridge.tv', 'Hazebrouck', 'Voie Doyle 302', '1958/09/09', 26802.17, 17, 'PTN55215');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (931, 'Evelyn', 'Bañuelos', 'l.cardenas@mailmeadow.com', 'Lourches', 'Allée Molière 302', '1991/08/12', 13566.86, 12, 'DJO37761');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (932, 'Tressie', 'Schuppe', 'k.jimenez@dropletter.co.kr', 'Omagh', 'Charlottedreef 459', '1955/01/20', 82148.92, 57, 'MXC67056');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (933, 'Liva', 'Corwin', 'u.baeza@box.quillpost.ch', 'Sauldorf', 'Leannon Estate Dr 265', '1996/09/05', 85733.94, 83, 'PYH49938');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (934, 'Missouri', 'Devos', 'i.satterfield@stampline.cz', 'Auma', 'Ibrahimdijk 427', '1954/01/17', 60855.54, 78, 'DZP03190');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (935, 'Kali', 'van de Brink', 'h.rivera@postcove.cz', 'Frómista', 'Monte Sara 48', '1983/04/15', 57839.36, 45, 'QUJ79809');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (936, 'Maurine', 'Cepeda', 'h.menchaca@notebay.jp', 'Piccadilly', 'Halligstr. 471', '1993/01/25', 4091.8, 17, 'FPQ51959');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (937, 'Jayda', 'Lemke', 'r.reilly@postbox.hr', 'Le Buisson-de-Cadouin', 'Smetspark 34', '1979/05/21', 15280.44, 93, 'VPH16154');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (938, 'Griffin', 'Solano', 'o.hermiston@sendpoint.co.kr', 'Lake Crystal', 'Molstraat 100', '1954/11/13', 79702.83, 70, 'TNZ23738');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (939, 'Maria', 'Collier', 'x.marquez@postridge.ru', 'Scorbé-Clairvaux', '10th Street 353', '1972/03/10', 86390.64, 71, 'PTM50166');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (940, 'Melle', 'Wilkinson', 's.bakker@web.postbox.co.za', 'Edmonton', 'Janssengracht 484', '1971/03/29', 81746.17, 15, 'LJS34671');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (941, 'Cleveland', 'Postma', 's.rosas@mailcanyon.fr', 'South Benfleet', 'Puente Óscar 2', '1977/08/18', 58757.8, 63, 'AKA69802');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (942, 'Parker', 'Gastélum', 'e.gleichner@letterloft.nl', 'Villaverde y Pasaconsol', 'Elenapark 36', '1962/03/27', 22091.49, 37, 'CVW86804');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (943, 'Amparo', 'Valentín', 'z.reyes@mailridge.tv', 'Roßla', 'Mylanplantsoen 131', '1973/04/21', 87605.14, 6, 'MAG47372');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (944, 'Ahmad', 'Rosas', 'f.ochoa@relaybox.info', 'Riverwoods', 'Jordan Mall 142', '1990/11/11', 97082.63, 70, 'DFJ19176');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (945, 'Deanna', 'Domínguez', 'c.chacon@sendpoint.info', 'Pencoed', 'Mertensplein 477', '1974/12/06', 72234.52, 2, 'YVZ16565');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (946, 'Dion', 'Zúñiga', 'w.rosado@quillpost.tk', 'East Killara', 'Vandammestraat 52', '1977/04/15', 29262.2, 28, 'ZBL55622');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (947, 'Noan', 'Bartell', 'a.vanginneken@letterbay.to', 'Biesme', 'Place Montorgueil 455', '1976/04/19', 23532.35, 36, 'FQY94345');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (948, 'Ahmed', 'Bustos', 't.acuna@mailridge.org', 'Killamarsh', 'Burgstr. 425', '2004/07/15', 6158.72, 63, 'FPX66512');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (949, 'Boris', 'Salinas', 'c.ibarra@sendwise.hr', 'Willowick', 'Kramergracht 409', '1976/09/23', 8537.93, 2, 'ECM35285');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (950, 'Lorraine', 'Córdova', 'm.little@swiftmail.com.br', 'Watkins Glen', 'Norderneystr. 33', '1983/09/18', 85136.25, 11, 'HQJ48663');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (951, 'Antonetta', 'Feliciano', 'w.martens@box.quillpost.mn', 'Wagner', 'Sección Marco Antonio Cavazos Calvillo 17', '1984/01/08', 76074.31, 35, 'GUL35246');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (952, 'Jayde', 'Partida', 'd.ullrich@dropletter.info', 'Cadreita', 'Place du Chat-qui-Pêche 116', '1966/09/05', 84306.42, 56, 'RCG72011');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (953, 'Doyle', 'Escobedo', 'o.vanderheyden@postcove.tv', 'Raschau', 'Hand Terrace 353', '1992/11/25', 62441.63, 49, 'IUY13039');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (954, 'Georgia', 'Marvin', 'i.kemmer@mailbrook.is', 'Searles Valley', 'Allée Lemke 400', '1986/04/07', 60503.12, 95, 'XZI32941');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (955, 'Santiago', 'Willms', 'g.fisher@mailmeadow.au', 'Romainville', 'Muldestr. 104', '1994/12/28', 85173.05, 83, 'FOM10148');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (956, 'Lyric', 'Franecki', 'j.moen@pigeonpost.ru', 'Driehoekbuurt', 'Veenstragracht 268', '1983/12/28', 61319.58, 10, 'LDN40384');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (957, 'Hiram', 'Blanco', 'h.casarez@quillpost.is', 'Sarrión', 'Rhein-Wupper-Platz 444', '1964/03/31', 7853.02, 48, 'UTM62675');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (958, 'Raoul', 'Renner', 'u.parker@postfield.cz', 'Orchard Hills', 'Cole Circle 84', '1993/03/29', 60207.96, 48, 'OEF05522');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (959, 'Allison', 'Beatty', 'z.bins@mailgrove.info', 'Balsareny', 'Quai de la Bûcherie 64', '1985/12/02', 97998.2, 88, 'EIC67759');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (960, 'Joan', 'Doyle', 'f.kerluke@postbox.com.au', 'Aldehuela del Codonal', 'Lindedreef 178', '1961/12/27', 74641.48, 4, 'LPL49779');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (961, 'Victor', 'Molina', 'n.graham@swiftmail.de', 'Le Meux', 'Joel Mall 360', '1969/01/02', 50000.78, 39, 'SMG93237');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (962, 'Karley', 'Rodriguez', 'o.keebler@mailbrook.co.kr', 'Pórtugos', 'Groothuizenlaan 488', '1998/12/30', 63339.05, 14, 'YRX07209');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (963, 'Myles', 'Apodaca', 'o.camarillo@letterbay.se', 'Böblingen', 'Sempark 274', '1950/03/12', 9134.38, 1, 'KSF31943');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (964, 'Lien', 'Saldaña', 'm.schipper@postcove.co.kr', 'Saint-Just-en-Chaussée', 'Gielplantsoen 351', '1979/07/02', 6552.33, 52, 'JRT65205');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (965, 'Susana', 'Carrasco', 'l.johns@mailorbit.com.br', 'Mittagong', 'Market Square 294', '1981/05/01', 61622.38, 14, 'WBZ12249');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (966, 'Lera', 'Segovia', 'g.segura@mailcanyon.com.br', 'Chiddingfold', 'Passage de Nesle 459', '1966/06/11', 68415.38, 34, 'OYI27109');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (967, 'Magdalena', 'Barrientos', 'p.garibay@mailbeam.com.sg', 'Near North Side', 'Porte Satterfield 110', '1992/05/16', 8768.78, 38, 'HFV53664');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (968, 'Leo', 'Madrid', 'r.gorczany@postcove.hu', 'Kirchardt', 'Vermeulengracht 468', '1991/02/23', 33356.73, 27, 'RIP14136');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (969, 'Taurean', 'Donnelly', 'k.berrios@postbox.hu', 'Soldiers Point', 'Ebert View Rd 422', '1965/10/28', 31151.59, 40, 'VUG51601');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (970, 'Linne', 'Beier', 's.cintron@parcelnet.com.mx', 'Valcabado', 'Parc de la Collégiale 259', '1977/07/18', 36574.06, 65, 'QGG93569');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (971, 'Loet', 'Pelayo', 'd.feil@box.quillpost.mn', 'Byron Center', 'Hazesgracht 414', '1974/09/15', 20878.62, 94, 'JUU08365');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (972, 'Teunis', 'Bruen', 'd.walter@mailspring.gr', 'Ashley', 'Paulienplein 361', '1977/11/10', 63571.22, 73, 'OGB41697');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (973, 'Jaida', 'Kub', 'o.cavazos@letterbay.com.sg', 'Wynnum West', 'Voie de Provence 372', '1972/01/01', 5905.94, 75, 'OUA77178');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (974, 'Christine', 'Enríquez', 'o.nitzsche@web.postbox.cz', 'La Glacerie', 'Meadow Drive 28', '1991/10/29', 36757.89, 96, 'AGM82467');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (975, 'Joy', 'Pagac', 'i.jimenez@mailvale.br', 'Fairlie', 'Auf dem Acker 466', '2003/08/13', 50418.66, 69, 'FQW96872');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (976, 'Karianne', 'Hoppe', 'u.colon@mail.kestrel.au', 'Coruña del Conde', 'Grove Road 474', '1985/05/17', 85111.72, 30, 'XGO01623');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (977, 'Clifford', 'Reynoso', 'h.marquez@mailtrail.mn', 'Netzschkau', 'Salamanderweg 190', '2004/10/25', 35274.3, 87, 'STD22475');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (978, 'Jorge Luis', 'Prinsen', 'o.sevilla@inboxly.to', 'Villanueva del Trabuco', 'Timmermanspark 260', '1996/11/08', 87902.85, 70, 'IRJ50462');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (979, 'Jamel', 'Hegmann', 'p.lopez@dropletter.net', 'Brentford', 'Quigley Terrace 450', '1964/03/16', 25508.69, 80, 'IXN33034');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (980, 'Benjamin', 'Arteaga', 'j.soria@mailcrate.fr', 'Goose Creek', 'Am Hang 339', '1994/09/23', 7481.09, 49, 'DEH92005');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (981, 'Ela', 'Morales', 'n.carrasquillo@mailbrook.hr', 'Veltem-Beisem', 'Chemin Marty 316', '1951/02/25', 12904.28, 71, 'GRR90194');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (982, 'Clinton', 'Castañeda', 'a.verhoeven@maildock.jp', 'Ottobeuren', 'Avenue Shirel 264', '1990/10/08', 1125.53, 99, 'PDG57040');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (983, 'Leo', 'Langworth', 'f.zambrano@notewire.info', 'High Bridge', 'van der Bergpark 424', '1950/10/05', 43621.05, 83, 'GIA87539');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (984, 'Izabella', 'Barajas', 'y.farrell@box.quillpost.hr', 'Ramsdonk', 'The Crescent 39', '1960/10/07', 8956.6, 9, 'GNP36136');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (985, 'Danyka', 'Arce', 'f.loera@mailbeam.de', 'Chaillac', 'Pfarrer-Klein-Str. 42', '1954/04/26', 23889.8, 74, 'QKJ99563');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (986, 'Jesus', 'van Iersel', 'k.granado@mailpier.cl', 'Narre Warren North', 'The Lane 139', '1964/09/29', 29910.74, 87, 'KPY54070');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (987, 'Jordi', 'Raya', 't.witting@mailtrail.hr', 'Monroe City', 'Puerta Ramiro 286', '1969/03/30', 11768.1, 90, 'HVF37248');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (988, 'Felicia', 'Carrión', 'j.vanleeuwen@lettercloud.ru', 'Griegos', 'Hamish Street 179', '1962/08/23', 75777.45, 41, 'QAP64750');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (989, 'Latoya', 'Salcido', 'x.purdy@box.quillpost.au', 'Millen', 'Explanada Marta Mondragón Montero 492', '2004/07/21', 85958.58, 7, 'NLD31940');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (990, 'Filiberto', 'Hintz', 'm.conn@mailridge.ru', 'Cedar Lake', 'Voie du Havre 240', '1997/07/11', 5298.92, 47, 'UJB44121');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (991, 'Otho', 'Muller', 'n.pina@relaybox.hr', 'Eurville-Bienville', 'Jardin Meunier 248', '1975/10/19', 94689.78, 92, 'OKR97297');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (992, 'Laila', 'Schoen', 'p.vandervelden@courierly.com.sg', 'Monheim am Rhein', 'Parker-O''Connell Boulevard 354', '1962/04/21', 46332.2, 44, 'ENH78095');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (993, 'Nadine', 'Espinosa de los Monteros', 'z.muller@mailpier.gr', 'Mechernich', 'Place Milan 81', '1977/07/13', 92659.59, 65, 'ZRJ87652');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (994, 'Belle', 'Mayorga', 'd.morar@mailcrate.ru', 'Bad Saulgau', 'W Broadway Street 146', '1957/11/27', 87073.7, 17, 'EMP68842');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (995, 'Carlotta', 'Zuiderveld', 'w.pagac@relaybox.org', 'Wallerstein', 'Vandeveldedreef 300', '1971/04/02', 52041.02, 70, 'XRI01290');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (996, 'Cas', 'Saldaña', 'j.zepeda@mailcrate.com.mx', 'Croydon Hills', 'Cuesta Jaime 122', '1955/01/04', 59346.38, 2, 'BOK92204');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (997, 'Porter', 'Hoeger', 'f.huels@sendpoint.se', 'Todesfelde', 'Declan Circle 492', '1952/11/07', 59550.63, 49, 'DYQ22721');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (998, 'Ivar', 'Delafuente', 'l.pineda@inkpost.it', 'Ellerbek', 'van den Veldepark 131', '1991/03/26', -50.66, 84, 'FOE52252');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (999, 'Fausto', 'Mares', 'v.langosh@sendwise.com', 'Sexbierum', 'Freiburger Str. 181', '1983/08/06', 90579.33, 24, 'WQU94577');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1000, 'Thibo', 'Hidalgo', 'h.ocasio@maildock.tk', 'Vermont South', 'Drève Braun 465', '1951/10/30', 93069.92, 8, 'RAN48421');
COMMIT;
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1001, 'Allene', 'Alemán', 'f.melgar@dropletter.co.kr', 'Arano', 'Place La Boétie 138', '1972/07/18', 67385.78, 83, 'JRT49230');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1002, 'Rachelle', 'Verhaeghe', 'h.denesik@postlane.com', 'Coulee Dam', 'Griffiths Way 131', '1997/11/27', 87758.3, 97, 'XMS94165');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1003, 'Sydnie', 'Stoltenberg', 'l.zuniga@mailbrook.com.au', 'Chantraine', 'Place du Havre 348', '1994/07/10', -647.78, 81, 'OGV43530');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1004, 'Cara', 'Prinsen', 'q.armstrong@postridge.is', 'Volkertshausen', 'Avenida Raúl 265', '1962/02/14', 9464.63, 75, 'UXP67915');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1005, 'Josefina', 'Howell', 'u.fierro@mailbrook.co.kr', 'Mudaison', 'New Street 136', '1967/07/27', 3302.89, 32, 'CWN03642');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1006, 'Grant', 'Howell', 'v.willemsen@mailpier.is', 'Trentwood', 'Jackson Drive 214', '1951/11/20', 44638.67, 91, 'IAR17441');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1007, 'Ahmet', 'Klein', 'e.postma@mailvale.is', 'Crowle', 'Kelly Circle 443', '1977/11/21', 1884.79, 22, 'QGW42593');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1008, 'Aglae', 'Herzog', 'p.hahn@postcove.info', 'Le Pouzin', 'E Grand Avenue 267', '1976/01/25', 2391.79, 61, 'EZN68472');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1009, 'Gladyce', 'Mertens', 'l.fahey@mailorbit.co.jp', 'Coronado', 'Lilly Parade 270', '1964/04/24', 9011.12, 19, 'RLA87665');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1010, 'Asya', 'Garrido', 'w.reinger@owlpost.co.kr', 'Koudum', 'Jardin Gottlieb 47', '1995/03/10', 70221.73, 3, 'UPO48407');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1011, 'Aaron', 'Torres', 'k.barajas@owlpost.gr', 'Pont-à-Vendin', 'Rat-Deycks-Str. 264', '1994/03/29', 93367.13, 95, 'HTI05135');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1012, 'Polly', 'Cervántez', 'q.lynch@postfield.org', 'Bertrix', 'Chemin de l'' Europe 53', '2003/02/19', 35799.57, 88, 'UKH28245');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1013, 'Mona', 'de Jonge', 't.boyer@relaybox.net', 'Beaulieu-sur-Layon', 'Boulevard des Echelles 468', '1955/02/06', 19978.41, 50, 'OCE74660');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1014, 'Jef', 'Dibbert', 'i.gallardo@notebay.hu', 'Regent''s Park', 'Mahirweg 367', '1972/05/16', 4819.42, 91, 'PXK64540');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1015, 'Dana', 'Toro', 'v.kunze@courierly.in', 'Potosi', 'Passage d''Alésia 230', '2005/04/18', 84841.88, 41, 'BZB86437');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1016, 'Matthew', 'Sosa', 'e.gamboa@quillpost.se', 'Bergharen', 'Inaradijk 8', '1998/08/13', 89910.53, 55, 'OPU83388');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1017, 'Jula', 'Hahn', 'y.vandam@letterhub.co.jp', 'Morbier', 'Faasplantsoen 261', '1992/09/02', 11618.99, 25, 'YAZ44879');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1018, 'Marinus', 'Alcántar', 'p.smeets@postfield.info', 'Kedichem', 'West End 448', '1973/01/24', 80611.84, 52, 'BPE25075');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1019, 'Camila', 'Gurule', 'x.solorio@postfield.com', 'Wanzleben', 'Louisplein 355', '1968/06/15', 51391.74, 2, 'XYY74206');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1020, 'Rosalinda', 'Heaney', 'v.perales@mailbeam.nl', 'Gosnells', 'Ramal Sonia Medrano Covarrubias 286', '1958/02/02', 3409.15, 62, 'JRX11779');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1021, 'Keaton', 'Bermúdez', 'c.spencer@notebay.hr', 'Het Oostrik', 'Kuiperweg 260', '2004/09/17', 43480.89, 63, 'YLD65365');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1022, 'Davonte', 'Vigil', 'b.ziemann@postcove.com.ar', 'Cridersville', 'Kramerpark 71', '1978/06/11', 56834.74, 44, 'KAE53675');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1023, 'Joel', 'Barreto', 'i.deboer@lettercloud.jp', 'De Rompert', 'Torrente Norma 213', '1987/04/20', 73326.94, 51, 'ACC57879');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1024, 'Raven', 'Cardona', 'w.ornelas@mailcrate.fr', 'Le Perrier', 'van Leeuwenstraat 286', '1955/12/14', 22629.38, 27, 'CKG29305');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1025, 'Deshawn', 'Stracke', 'u.rolon@notewire.com.sg', 'River Oaks', 'Place du Bac 120', '2000/04/29', 433.4, 19, 'JMJ82512');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1026, 'Mariane', 'Collier', 'p.declerck@box.quillpost.info', 'Poway', 'Alexlaan 490', '1955/09/26', 71967.06, 99, 'UYM87434');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1027, 'Jairo', 'Breitenberg', 'm.carrillo@postbox.mn', 'Royal Oak', 'Alte Ziegelei 407', '1958/02/03', 78372.73, 3, 'WCL90084');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1028, 'Berniece', 'Báez', 't.keebler@inboxly.info', 'Claira', 'Zschopaustr. 113', '1959/11/24', 37742.01, 5, 'JPH09775');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1029, 'Savion', 'Ullrich', 'o.nienow@mailbrook.co.kr', 'Pearson', 'N Elm Street 11', '1996/07/21', 40854.63, 98, 'VSY45167');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1030, 'Rayen', 'Garrido', 'v.cassin@mailcrate.ch', 'Sioux Center', 'Yintheplantsoen 406', '1952/09/23', 81918.39, 49, 'DBM50314');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1031, 'Giuseppe', 'Dare', 's.prieto@letterloft.cl', 'Châtel-sur-Moselle', 'Square Vivien 41', '2000/04/09', 87856.94, 37, 'BKE82463');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1032, 'Xem', 'Block', 'l.ledesma@swiftmail.is', 'Groß Rheide', 'Parvis Jean 53', '1981/06/03', 30942.29, 6, 'PDB86791');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1033, 'Wilma', 'Willemsen', 'b.lemke@mailridge.is', 'Saint-Siméon-de-Bressieux', 'Charlottepark 85', '2000/11/11', 34818.96, 81, 'LXB21379');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1034, 'Lien', 'Macías', 't.shanahan@mailgrove.fr', 'Zaldibar', 'Aldea Ester 431', '1968/04/06', 5216.47, 38, 'CXF63936');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1035, 'Theodora', 'Hermans', 'z.laureano@notebay.com.au', 'Brañosera', 'Torrente Ester 183', '1990/12/15', 58897.38, 14, 'JAC29343');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1036, 'Jairo', 'Hegmann', 'z.galindo@notewire.co.jp', 'Braine', 'Darcy Court 36', '2002/05/03', 19637.37, 14, 'ZJN30948');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1037, 'Jackson', 'Emmerich', 'u.sierra@owlpost.nl', 'Cherry Creek', 'van den Bergweg 446', '1993/08/24', 12284.56, 41, 'ZUG32117');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1038, 'Jaquelin', 'Sosa', 'y.heaney@inboxly.cz', 'Rivedoux-Plage', 'Pescher Busch 57', '1990/09/25', 70194.75, 44, 'BKU52992');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1039, 'Derek', 'Runolfsdottir', 'e.saucedo@notewire.tv', 'Nointot', 'Abrahamdijk 340', '1995/06/12', 29589.46, 96, 'NEE71450');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1040, 'Melle', 'Alba', 'w.razo@mailwharf.hu', 'Missouri City', 'Salisbury Road 110', '1957/04/01', -366.2, 8, 'HWV04728');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1041, 'Valentina', 'Bauch', 'k.dare@letterhub.se', 'Ath', 'Vía Lorenzo Solano Núñez 119', '1966/09/26', 5280.91, 58, 'TMY23554');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1042, 'Kaylie', 'Pantoja', 'j.montenegro@postridge.br', 'Kurnell', 'Franklin Road 128', '1980/08/04', 51179.79, 1, 'ZOX47256');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1043, 'Maude', 'Gleason', 'o.vandeven@inkpost.net', 'Veltem-Beisem', 'Jenspark 422', '1969/09/20', 62193.59, 66, 'HZW72196');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1044, 'Arvid', 'Terán', 'i.simonis@mailspring.is', 'Southchase', 'N Central Avenue 407', '1996/01/29', 90325.09, 77, 'YHA23873');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1045, 'Kitty', 'Bosch', 'g.hackett@mailpier.au', 'Winnfield', 'Calle Isabela 17', '1961/11/19', 92096.27, 45, 'MNT64497');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1046, 'Elyse', 'Nava', 'j.cummings@mailridge.it', 'Rocklea', 'Am Knechtsgraben 306', '1964/11/02', 19678.85, 9, 'KFG40106');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1047, 'Stefanie', 'de Nijs', 'i.vandeven@notebay.org', 'West Buechel', 'The Fairway 212', '1966/12/09', 85322.74, 42, 'IFO39958');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1048, 'Alexandra', 'Carrero', 'c.vandervelde@mailridge.ch', 'La Chapelle-en-Serval', 'Höhenstr. 111', '1962/07/15', 73879.1, 41, 'WWJ26654');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1049, 'Itzel', 'Bahena', 'o.simonis@parcelnet.com.sg', 'Interlachen', 'Charlotte Avenue 412', '1997/04/12', 37465.15, 60, 'FGB78223');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1050, 'Lucas', 'Ballesteros', 'k.muro@maildock.co.uk', 'Rustington', 'Colegio María Cristina 42', '1963/07/16', 85567.34, 61, 'LRX83435');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1051, 'Lex', 'Gerritsen', 'u.vanderwal@sendwise.net', 'Maryland Heights', 'Langworth Square 338', '1951/12/09', 39129.89, 2, 'FVE83582');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1052, 'Laila', 'Langosh', 'n.morissette@notewire.nl', 'Georgsmarienhütte', 'Hessel Run 431', '1992/08/25', 45425.65, 69, 'LDQ50762');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1053, 'Lauretta', 'Pedroza', 'f.caraballo@postbox.com.ar', 'Helmstadt-Bargen', 'Stanley Road 401', '1994/01/14', 43755.91, 27, 'LUH30624');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1054, 'Sue', 'Soto', 'n.kunze@mailorbit.to', 'Alarcón', 'Stella Place 42', '1972/04/19', 37276.32, 59, 'MLX22017');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1055, 'Earlene', 'Hoppe', 'c.ramos@mailridge.com.mx', 'Noord-Scharwoude', 'Ottostr. 235', '1951/09/27', 20495.6, 100, 'FWI56781');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1056, 'Lyle', 'Miller', 'f.espino@notebay.cl', 'Merklingen', 'Arrabal Ramona 62', '1993/04/01', 53243.96, 99, 'MSW17797');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1057, 'Tabitha', 'Sanabria', 'x.boehm@mailbrook.nl', 'Nercillac', 'Stephan-Lochner-Str. 379', '1982/09/14', 88158.16, 58, 'WLM06244');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1058, 'Alfredo', 'Araña', 'l.deanda@mailtrail.tv', 'Wekerom', 'E 1st Street 236', '2000/10/17', 92980.06, 30, 'KVM80484');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1059, 'Ángel', 'Reyes', 'm.partida@sendpoint.ch', 'Thal', 'Benjamin Lane 123', '1982/01/13', 24215.44, 82, 'KXB51064');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1060, 'Maja', 'van de Pol', 'k.cordero@pigeonpost.com.au', 'West Bay Shore', 'Victorlaan 164', '1960/06/20', 41950.16, 55, 'BWL54441');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1061, 'Rachel', 'Turner', 't.quitzon@letterhub.fr', 'Wolfheze', 'Prolongación Sonia 4', '1973/10/01', 67870.31, 68, 'INS66251');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1062, 'Claudia', 'Swift', 'm.polanco@inkpost.au', 'Dedham', 'Prinsengracht 251', '1999/03/31', 35783.43, 50, 'JUR34500');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1063, 'Domenico', 'Prosacco', 't.purdy@postcove.ch', 'Morhange', 'William Summit 465', '1973/09/16', 88187.53, 10, 'OYA24520');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1064, 'Elijah', 'Jaime', 'j.dicki@sendwise.tv', 'Wargnies-le-Grand', 'van de Venpark 320', '1962/03/30', 98684.81, 67, 'RFV13313');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1065, 'Daphne', 'Cabán', 's.bueno@postbox.it', 'Oppin', 'Passage d''Argenteuil 165', '1996/02/01', 46287.07, 92, 'YDK97166');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1066, 'Abigale', 'Solano', 'o.nino@pigeonpost.in', 'Fuente la Reina', 'Chemin Kristy 373', '1952/12/05', 65909.53, 57, 'UJQ46362');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1067, 'Lyle', 'Berríos', 'u.avila@letterhub.is', 'Chieming', 'van den Boschplantsoen 446', '1979/04/26', 34600.01, 77, 'YAD90354');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1068, 'Lelia', 'Valdivia', 'y.palomino@postwave.tk', 'Almohaja', 'Waters Lane 14', '1952/10/25', 93300.36, 89, 'XPV21416');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1069, 'Judge', 'Pouros', 'w.cummings@sendpoint.gr', 'Groß Munzel', 'Caserio Iván 456', '1967/07/19', 95186.92, 11, 'TQZ29456');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1070, 'Reyna', 'Lubbers', 'y.serrano@mailcanyon.au', 'Kettenkamp', 'Vicarage Close 22', '1976/09/05', 36887.08, 77, 'FRF99755');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1071, 'Javier', 'de Vries', 'w.schroeder@sendpoint.com.sg', 'New Concord', 'Cuesta Claudia 433', '1987/08/05', 19118.6, 28, 'LVV93450');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1072, 'Axel', 'Gallardo', 'v.jaquez@notebay.hr', 'Villanueva de la Fuente', 'Arrabal Yolanda 92', '1979/03/29', 25548.68, 18, 'NMD44810');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1073, 'Noble', 'Juárez', 'c.vanginneken@inkpost.com.mx', 'Neuvecelle', 'Allée des Francs-Bourgeois 139', '1957/05/23', 35919.62, 63, 'WNB49389');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1074, 'Faustino', 'Pfannerstill', 'm.armenta@postlane.hu', 'Mastic Beach', 'Liaplantsoen 218', '1961/05/20', 4737.96, 33, 'KJG93008');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1075, 'Kobe', 'Vandenbroeck', 'f.sosa@letterhub.in', 'Eveleth', 'Manzana Joaquín Menchaca Lomeli 452', '1961/12/15', 70074.03, 75, 'LOQ78480');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1076, 'Johnpaul', 'Escobedo', 'd.torrez@inboxhaven.co.uk', 'Keadby', 'E Union Street 239', '1995/11/10', 69268.59, 13, 'LWQ47301');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1077, 'Dave', 'Rivero', 'h.fierro@mailridge.com', 'Highlandtown', 'Juliettepark 116', '2000/10/26', 89593.77, 67, 'LBD25369');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1078, 'Jackson', 'Ornelas', 'c.amaya@mailnest.tv', 'East Markham', 'Avenue de Rivoli 47', '2004/06/25', 70164.76, 73, 'CJB77593');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1079, 'Floris', 'Fritsch', 'j.rice@mailmeadow.to', 'Brookdale', 'Antoniplantsoen 148', '1991/01/01', 31649.55, 21, 'SKN36017');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1080, 'Maud', 'Gerlach', 'w.estevez@mailwharf.in', 'Le Chapitre', 'Conjunto María de los Ángeles Barela Ortiz 440', '1958/11/02', 10573.27, 14, 'NWY70310');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1081, 'Collin', 'Haley', 'z.breitenberg@dropletter.ch', 'Cool', 'Mitchell Run 397', '1969/06/13', 12264.2, 37, 'KVU11035');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1082, 'Ellen', 'van den Heuvel', 'k.rodriguez@notebay.com.sg', 'Ulladulla', 'Jorisweg 137', '2000/06/22', 18738.18, 85, 'BRZ53660');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1083, 'Antonette', 'Olivárez', 'p.ceballos@quillpost.mn', 'Glastonbury', 'Owen Drive 262', '1991/01/02', 12068.49, 75, 'JKJ08736');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1084, 'Marguerite', 'Torres', 'd.lockman@inboxly.mn', 'Knittlingen', 'Rue de Vaugirard 452', '1976/08/18', -962.15, 60, 'RLW42663');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1085, 'Ralph', 'de Jesús', 'p.galvan@courierly.co.kr', 'Sant Pere de Ribes', 'Edwards Island 68', '2001/11/02', 48119.57, 6, 'NSH90608');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1086, 'Barney', 'Altamirano', 'u.bonilla@notebay.in', 'Atmore', 'Aldea Leticia 118', '1959/05/30', 72084.63, 13, 'AWQ35293');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1087, 'Regina', 'Dekker', 'k.murphy@quillpost.cl', 'Rijmenam', 'Mia Terrace 94', '1968/06/03', 23781.71, 72, 'VBJ90759');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1088, 'Gaetano', 'Mayert', 'w.palacios@web.postbox.is', 'Elm Springs', 'Tygostraat 274', '1956/07/04', 86886.87, 7, 'QAT45428');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1089, 'Berniece', 'Ojeda', 'c.wyman@notewire.net', 'Corydon', 'Elisenstr. 261', '1981/12/20', 64669.8, 43, 'IGZ82997');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1090, 'Jalou', 'Lozada', 'e.willms@mailfront.is', 'Fortrose', 'Melodyweg 99', '1989/05/25', 23073.63, 81, 'NZK94183');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1091, 'Lysanne', 'Ferry', 'a.frias@notebay.br', 'Weslaco', 'van de Veenpark 474', '2002/05/23', 27655.09, 92, 'TYQ17602');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1092, 'Romy', 'Barrios', 'b.leon@mailwharf.se', 'St Marys', 'Kuypersweg 114', '1979/01/15', 71181.76, 50, 'AHZ08922');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1093, 'Willis', 'Arenas', 'g.daniel@sendwise.com.au', 'Penryn', 'Jackson Plaza 122', '1969/10/02', 933.61, 68, 'DOQ30876');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1094, 'Lowie', 'Lynch', 'j.pelayo@letterloft.com.sg', 'Poza de la Sal', 'Owen Ridge 129', '1999/02/03', 88005.44, 8, 'ZYA55594');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1095, 'Silas', 'Reséndez', 'r.brouwer@mailmeadow.is', 'Wimauma', 'Phillips Circuit 232', '2003/03/23', 78157.06, 78, 'ZQI08682');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1096, 'Bradley', 'de Bruyn', 'i.schaden@notebay.hr', 'Beechboro', 'Kenjipark 357', '2000/08/08', 43008.38, 38, 'GUK53455');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1097, 'Gianni', 'Rico', 'c.quintero@mail.kestrel.au', 'Bethlehem', 'Hill Way 281', '1959/07/14', 12626.04, 75, 'UZC88930');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1098, 'Kyla', 'Arreola', 'h.menchaca@maildock.br', 'El Carpio de Tajo', 'Warren Close 173', '1960/03/19', 41798.4, 28, 'MPV50762');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1099, 'Reba', 'Aufderhar', 'b.rath@mailvale.co.uk', 'Dock Junction', 'Vía Pública Ana Luisa Hinojosa Lozada 164', '1974/12/01', 64546.08, 55, 'MDJ98925');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1100, 'Era', 'Klein', 'f.kris@parcelnet.ru', 'Lonneker', 'Schultz Trail 38', '2003/11/16', 27664.52, 94, 'JRT98042');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1101, 'Rozella', 'van de Brink', 'l.kuhn@postridge.de', 'Monreal del Llano', 'Matthiasdreef 317', '1974/07/31', 11345.86, 51, 'SQL50374');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1102, 'Mustafa', 'Velasco', 't.hendriks@mailcanyon.is', 'Werrington', 'Semplein 76', '2002/01/13', 70176.59, 9, 'XCH20793');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1103, 'Sherri', 'Almonte', 'y.ferrer@mailwharf.co.uk', 'Kenosha', 'Prolongación Alejandra 1', '1997/08/23', 58058.17, 49, 'DQV96819');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1104, 'Leonard', 'Rowe', 't.hazes@inkpost.in', 'Alfredton', 'Rambla Irene 305', '1980/05/06', 28847.37, 35, 'FJB82645');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1105, 'Maher', 'Delagarza', 'i.ebert@mailbeam.cl', 'Emu Park', 'Elizegracht 233', '1993/08/06', 11763.17, 92, 'ZGS86309');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1106, 'Chris', 'Glover', 's.aufderhar@dropletter.se', 'Quintanar de la Sierra', 'Avenue Vaneau 32', '2001/11/15', 5857.19, 71, 'QTL24253');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1107, 'Jaquan', 'Enríquez', 'l.espinal@mailcanyon.is', 'Glenn Dale', 'Mason Parkway 381', '1986/04/05', 53094.37, 6, 'ZID65767');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1108, 'Kathleen', 'Sáenz', 'w.briseno@notewire.nl', 'Vallet', 'Cedar Close 391', '1968/10/18', 72841.02, 91, 'BEE48472');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1109, 'Kareem', 'Velázquez', 'h.klocko@mailharbor.fr', 'Chassagny', 'Zayngracht 417', '1989/03/20', 74806.86, 22, 'YWB22168');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1110, 'Shelia', 'Escobedo', 'p.espino@mailfront.com.ar', 'Bourne', 'Gran Subida Jerónimo Mayorga Burgos 55', '1959/08/13', 79738.09, 6, 'RQH57846');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1111, 'Regina', 'Serrato', 'n.marquardt@mailcrate.fr', 'Wittenberg', 'Avenue Adame 315', '1952/10/17', 11408.27, 10, 'XZX74719');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1112, 'Christy', 'Spinka', 't.carreon@letterhub.hu', 'Vernaison', 'Stokes Island 83', '1981/10/31', 50703.99, 19, 'VDE40534');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1113, 'Cathy', 'van de Meer', 'a.cano@mailgrove.ch', 'La Solana', 'Quai de la Harpe 118', '1966/07/01', 48852.08, 15, 'KJL85353');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1114, 'Lotte', 'Koning', 'z.maggio@mailnest.gr', 'Saint-Julien-Chapteuil', 'Impasse Saint-Honoré 447', '1980/03/10', 56085.32, 95, 'NIH94158');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1115, 'Marilou', 'Beahan', 'j.oosterhuis@mailgrove.co.uk', 'Stuart Park', 'Chemin Marvin 155', '1988/12/19', 7293.49, 3, 'OOA72320');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1116, 'Floris', 'Jerde', 'l.ward@maildock.cz', 'Torgelow', 'S Oak Street 190', '1988/05/06', 65456.72, 29, 'WPS35883');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1117, 'Milou', 'Kris', 'r.arreola@mailmeadow.br', 'Soissons', 'Kasperstraat 412', '2001/06/07', 17907.79, 10, 'OIX33093');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1118, 'Jeremiah', 'Boyer', 'x.hammes@parcelnet.tk', 'Pixley', 'Eulenkamp 265', '1976/02/02', 84720.58, 28, 'CPS62067');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1119, 'Diego', 'Kozey', 'x.colon@inboxly.info', 'Lincolnshire', 'Explanada Jacobo 65', '1968/09/01', 69771.21, 1, 'NBG50087');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1120, 'Tobias', 'Fritsch', 'c.arriaga@mailvale.com', 'Marseille 10', 'Allée de Nesle 10', '1952/01/15', 72269.06, 96, 'XVP39565');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1121, 'Opal', 'Terrazas', 'i.hamill@letterbay.se', 'Eyragues', 'Diedegracht 167', '1999/06/11', 42804.25, 31, 'TOB39089');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1122, 'Luther', 'Gracia', 'h.poels@mailridge.info', 'Coal Fork', 'Isabel Mall 293', '1985/11/08', 38208.74, 23, 'TBD56039');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1123, 'Daantje', 'Effertz', 'f.gurule@stampline.it', 'Arc-lès-Gray', 'Calle Marta 489', '1978/06/21', 24777.61, 16, 'BER32358');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1124, 'Braden', 'Bradtke', 'm.kuvalis@postbox.co.kr', 'Norroy-lès-Pont-à-Mousson', 'Lara Trail 303', '1981/12/04', 23647.74, 85, 'AYC19952');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1125, 'Tibbe', 'Valenzuela', 'j.carmona@notebay.tk', 'Amarillo', 'Paseo Magdalena 19', '1957/11/15', 3380.48, 7, 'QZM34715');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1126, 'Rosalinda', 'Lebrón', 'l.gielen@postfield.co.za', 'Villalaco', 'Moltkestr. 7', '1988/08/01', 61045.33, 44, 'AWZ05222');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1127, 'Bernie', 'Cartwright', 'z.mora@owlpost.it', 'Waynesboro', 'Glorieta Roberto Sáenz Anaya 119', '1964/02/16', 44351.45, 73, 'CXB22845');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1128, 'Earl', 'Ornelas', 'n.ceballos@web.postbox.se', 'Gracemere', 'Voie des Panoramas 255', '1978/10/24', 14623.97, 64, 'PJL21094');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1129, 'Julian', 'Haro', 'b.alcantar@relaybox.nl', 'Fort Sumner', 'Schultz Lane 334', '2004/07/05', 46671.82, 89, 'XCH14928');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1130, 'Larissa', 'Alba', 'j.montero@sendpoint.nl', 'Fords', 'Barranco Benjamín Jáquez Luevano 46', '1998/06/08', 7844.03, 20, 'VJR43527');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1131, 'Emin', 'Laboy', 'w.wyman@lettercloud.co.za', 'La Puebla de los Infantes', 'Kokpark 364', '1993/01/25', 84821.5, 29, 'DGJ75605');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1132, 'Tom', 'Sanford', 'n.navarrete@notebay.co.za', 'Poquoson', 'Arnestraat 450', '1953/10/28', 23940.82, 26, 'FQI01359');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1133, 'Clement', 'Blanco', 'w.vandevelde@sendpoint.is', 'Aledo', 'Im Dorf 182', '1988/01/23', 25097.36, 70, 'KXK90544');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1134, 'Jennyfer', 'Bergnaum', 'l.acevedo@postfield.se', 'South Barrington', 'van der Veldestraat 181', '1991/02/10', 93524.22, 62, 'DYL17842');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1135, 'Maas', 'Kessler', 'z.ledesma@courierly.se', 'Searles Valley', 'Chestnut Street 320', '1956/11/28', 31994.08, 94, 'HZC66341');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1136, 'Scottie', 'Metz', 'v.uribe@postridge.to', 'Meckesheim', 'Boulevard Terry 338', '1954/11/18', 59240.79, 8, 'PZF22579');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1137, 'Anouk', 'Estrada', 'y.sanabria@stampline.is', 'Vieux-Genappe', 'Jackplantsoen 302', '1964/08/30', 45647.52, 4, 'YIB56733');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1138, 'Brenna', 'Hintz', 'o.groothuizen@mail.kestrel.co.jp', 'Valverdejo', 'Rowe Island 284', '1998/05/17', 28498.4, 85, 'FNL76401');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1139, 'Tijmen', 'Puga', 'j.rincon@postfield.cz', 'Pont-Saint-Vincent', 'Colegio Gregorio Paz Treviño 238', '2001/12/10', 48340.56, 43, 'CGW87388');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1140, 'Pleun', 'Ríos', 'e.moors@dropletter.net', 'Wiedergeltingen', 'Boulevard Vaneau 203', '1993/03/16', -746.7, 7, 'PFV85997');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1141, 'Deven', 'Armenta', 'p.torres@mailcrate.cl', 'Amherst', 'Pasaje Roser Cordero Pacheco 72', '1956/05/22', 9071.48, 21, 'IDH32568');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1142, 'Ole', 'Hidalgo', 't.banda@mailfront.co.kr', 'Dunellen', 'Price Place 293', '1978/07/19', 72859.77, 27, 'EGH52719');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1143, 'Omar', 'Gil', 'k.zapata@inboxly.au', 'Chipping Sodbury', 'Municipio Maricarmen 490', '1951/08/20', 11184.82, 44, 'OHT51080');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1144, 'Katharina', 'Santacruz', 'b.declercq@pigeonpost.in', 'Scott Air Force Base', 'Jelleweg 132', '1969/11/01', 41982.19, 3, 'BER39494');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1145, 'Verda', 'Ponce', 'p.willemsen@mailvale.br', 'Oakridge', 'Casper Parkway 479', '1989/09/26', 58064.74, 53, 'ENG09605');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1146, 'Jacey', 'Hayes', 'r.vermeulen@mailfront.fr', 'Spekholzerheide', 'Meyergracht 186', '1966/12/29', 70569.67, 62, 'ILR11110');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1147, 'Zena', 'Freriks', 'g.vanegas@mailridge.cz', 'Glennville', 'Polígono Hermenegildo 44', '1961/02/20', 61890.83, 70, 'ZDR57824');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1148, 'Ester', 'Waters', 'f.zieme@postwave.br', 'Oranienburg', 'Passage Wiegand 485', '1994/02/08', 41893.18, 73, 'UPI98255');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1149, 'Raphaelle', 'Ritsma', 'u.hermans@mailridge.tk', 'Wittmund', 'Wesselweg 85', '1966/02/17', 15456.54, 46, 'ZTW13780');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1150, 'Brisa', 'Greenholt', 'w.kertzmann@stampline.com.ar', 'Sarina', 'Hayes-Hackett Trail 446', '2002/08/23', 99645.13, 25, 'UXM05384');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1151, 'Princess', 'Figueroa', 'e.luna@mailnest.nl', 'San Juan del Monte', 'Quai du Bac 426', '1995/10/15', 44050.03, 20, 'AIY31693');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1152, 'Emmet', 'Coronado', 'd.driessen@letterhub.co.za', 'Altefähr', 'Patel Loop 361', '1974/02/26', 59101.45, 13, 'NRZ92206');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1153, 'Eldon', 'Wolters', 'j.llamas@mailpier.cl', 'East Helena', 'Leichlinger Str. 500', '1980/06/06', 34397.46, 81, 'BZZ78679');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1154, 'Elisa', 'Kling', 'g.mertens@inboxly.to', 'Ascot', 'Cours Fossé-aux-Loups 32', '1998/06/24', 11346.29, 28, 'PYO02543');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1155, 'Marge', 'Rangel', 'e.acuna@mailvale.com', 'Norddeich', 'Selinadijk 194', '1981/08/02', 52668.95, 37, 'NMS67794');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1156, 'Era', 'Molenaar', 'k.vaniersel@mailnest.cz', 'Larapinta', 'Wittenbergstr. 71', '1991/06/08', -440.94, 56, 'VWV46043');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1157, 'Jidde', 'Bos', 'l.stamm@mailwharf.br', 'Mâcot-la-Plagne', 'College Avenue 346', '1967/06/06', 36546.85, 93, 'HWZ34662');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1158, 'Omari', 'Peeters', 's.cervantes@stampline.au', 'Ulrum', 'Arrabal Maricarmen Dueñas Rosado 347', '2004/01/13', 80364.04, 80, 'OUW76647');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1159, 'Ginger', 'Nava', 'j.orta@mailbrook.jp', 'Hansbeke', 'Ruby Court 402', '1955/09/24', 74356.65, 29, 'NDF84316');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1160, 'Tomas', 'Elizondo', 'e.veliz@inboxhaven.se', 'Irvine Health and Science Complex', 'de Witdijk 101', '2003/03/10', 63242.51, 91, 'AMO10406');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1161, 'Donna', 'Prado', 'l.renteria@postfield.com.au', 'Coral Gables', 'Municipio Octavio Venegas Escobedo 228', '1964/05/02', 59260.33, 91, 'HDH06571');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1162, 'Katrina', 'Laboy', 'i.labadie@swiftmail.it', 'Harper', 'Weber Square 206', '1963/11/26', 39007.35, 4, 'HMB21155');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1163, 'Lizeth', 'Orn', 'i.rosario@inboxhaven.jp', 'Electra', 'Bayer Meadow 74', '1993/02/01', 31512.22, 85, 'DHN86076');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1164, 'Lyle', 'Walsh', 'q.moors@mail.kestrel.com.ar', 'Breakfast Point', 'Casplein 87', '1992/12/22', 81340.18, 81, 'FLS09188');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1165, 'Alexandro', 'Abernathy', 'm.tremblay@mailspring.in', 'Fairbury', 'Calleja Patricio 203', '1981/04/20', 97777.34, 76, 'FOO16858');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1166, 'Martina', 'Vega', 'y.mccullough@mail.kestrel.com.mx', 'Rieux', 'Collins Meadow 304', '1980/03/22', 30390.91, 57, 'ANZ40965');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1167, 'Bernadette', 'Ruelas', 'p.garcia@postlane.br', 'Platteville', 'Glorieta Francisco Trejo Zapata 168', '1964/09/15', 28512.29, 96, 'OGR13254');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1168, 'America', 'Bednar', 'j.luevano@mailfront.com.mx', 'Saint-Jean-de-Moirans', 'Bruen Knoll 280', '1953/02/26', 65439.9, 80, 'BYF99590');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1169, 'Judson', 'Botello', 'x.altamirano@sendwise.mn', 'Potton', 'Siebestraat 249', '1983/11/27', 48408.58, 56, 'TIJ77928');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1170, 'Isabel', 'Reinger', 'n.delgado@box.quillpost.hu', 'Meyenburg', 'Im Kalkfeld 190', '1959/03/15', 46622.54, 48, 'SKA75851');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1171, 'Willow', 'Lozano', 'd.boyer@mailtrail.ch', 'Steinfeld', 'Place de Rivoli 48', '1968/04/26', 92898.53, 70, 'YDI77925');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1172, 'Raphael', 'Heredia', 'w.meyer@web.postbox.tk', 'Astigarraga', 'Porte Cronin 13', '1979/05/25', 49716.39, 57, 'XAS20299');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1173, 'Soledad', 'Reséndez', 'p.stroman@courierly.br', 'Corcoran', 'Schnepfenflucht 234', '1987/08/26', 55723.57, 72, 'BYN39373');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1174, 'Glen', 'Pacocha', 'r.brekke@sendpoint.hr', 'Burbank', 'Urbanización Rosalia Valenzuela Montes 227', '1985/08/04', 73990.75, 58, 'TOK64357');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1175, 'Cathryn', 'de Bruyn', 's.schuster@lettercloud.cz', 'Eden Prairie', 'Hamilton View Rd 451', '1974/10/31', 17565.15, 56, 'KTA65027');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1176, 'Lawrence', 'Hudson', 'y.reinger@mailcanyon.co.uk', 'Le Tallud', 'Riverside Avenue 175', '1973/02/28', 34118.79, 11, 'NNB52055');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1177, 'Mary', 'Lakin', 'o.romo@mailharbor.ch', 'Alcoba', 'Muhrgasse 381', '1984/06/22', 51738.1, 10, 'PXM94139');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1178, 'Neeltje', 'Fierro', 'z.dijkstra@mail.kestrel.cz', 'Les Magnils-Reigniers', 'Claire View Rd 70', '1969/03/14', 36152.19, 57, 'CTZ51126');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1179, 'Joan', 'Stiedemann', 'i.villanueva@inkpost.tk', 'Saint-Brès', 'Municipio Octavio Venegas Escobedo 457', '1978/10/31', 10946.42, 60, 'VCT77880');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1180, 'Carl', 'Fuentes', 'd.vandamme@lettercloud.is', 'Pélussin', 'Lorenzogracht 176', '1960/03/23', 28558.17, 87, 'HMU71299');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1181, 'Ariana', 'West', 'h.tamez@mailspring.tk', 'Prestatyn', 'Hickle Place 241', '1981/03/30', 2101.73, 23, 'GEX15364');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1182, 'Major', 'Beer', 'q.espinosadelosmonteros@mailbeam.fr', 'Châteauneuf-en-Thymerais', 'Sporrenberger Mühle 127', '1963/05/23', 40319.19, 24, 'DBJ47288');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1183, 'Justen', 'Delgadillo', 'v.ocampo@letterloft.au', 'Berino', 'Jarnepark 455', '1981/02/02', 34204.1, 63, 'ZFL43582');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1184, 'Bret', 'Gleason', 'f.shields@pigeonpost.br', 'Tecoma', 'Bartoletti Grove 417', '1961/03/04', 97095, 3, 'WBM18516');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1185, 'Colt', 'Toro', 'e.kuphal@sendpoint.au', 'Plouguin', 'Tannenweg 163', '1982/04/02', 51285.37, 51, 'CGZ39174');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1186, 'Manley', 'Shields', 'p.collier@owlpost.co.uk', 'Madeley', 'Calle Beatriz 33', '1979/08/02', 17447.24, 66, 'QIN69094');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1187, 'Garrick', 'Grant', 'a.espinoza@mailpier.com.br', 'Portieux', 'Conjunto Manuel 117', '1971/01/20', 47415.04, 40, 'HTE37461');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1188, 'Duane', 'Lemke', 'o.llamas@mailbeam.is', 'Burton', 'Laureplein 258', '1973/11/18', 99126.65, 60, 'HBI59837');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1189, 'Jeffry', 'Toledo', 'y.betancourt@stampline.gr', 'Margaret River', 'Birch Road 255', '1971/09/22', 61768.65, 35, 'MKX03300');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1190, 'Adela', 'Escalante', 'f.lebsack@mailnest.ru', 'Abbottstown', 'Konrad-Adenauer-Platz 116', '1969/10/02', 69422.51, 37, 'QZA49504');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1191, 'Joas', 'Kemmer', 'l.douglas@parcelnet.is', 'Petal', 'Lewislaan 360', '1965/05/07', 53758.6, 80, 'YSV72910');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1192, 'Fabiënne', 'Fahey', 'p.luna@web.postbox.com.ar', 'Altenheim', 'Barn Close 488', '1956/01/15', 36574.92, 66, 'WRI46669');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1193, 'Fenne', 'van de Brink', 'e.hudson@mailridge.co.uk', 'Wesendorf', 'Kai Plaza 363', '1952/04/26', 62227.53, 42, 'UUH85915');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1194, 'Thelma', 'van Wijk', 'q.olivarez@owlpost.cl', 'Danielson', 'Summer Track 368', '1976/12/04', 8249.29, 53, 'LSV50935');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1195, 'Kamille', 'Claeys', 'p.champlin@sendwise.ch', 'Weteringbuurt', 'Dewildeplein 321', '1990/04/14', 42704.17, 6, 'PEK64799');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1196, 'Peggy', 'Cavazos', 'i.hurtado@mailfront.net', 'Deza', 'Wouterstraat 292', '1975/08/24', 98073.54, 55, 'EEA62842');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1197, 'Luella', 'Hofman', 's.breitenberg@mailorbit.ch', 'Irving Park', 'N Jefferson Street 32', '1983/08/13', 89721.74, 77, 'OUR82980');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1198, 'Jeremy', 'Ordóñez', 'g.yundt@letterbay.co.kr', 'Oud-Turnhout', 'Greenville Road 410', '2005/09/07', 6237.59, 16, 'PBI23999');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1199, 'Asia', 'Ramírez', 'l.cornejo@notewire.org', 'Bonn', 'James Avenue 322', '1952/05/06', 34198.72, 88, 'QWO25453');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1200, 'Samanta', 'Stokes', 'p.castaneda@mailgrove.net', 'Saint-Jacques-sur-Darnétal', 'Patrick Street 221', '1969/06/28', 97155.62, 99, 'WRR87754');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1201, 'Loes', 'Bahringer', 'a.purdy@box.quillpost.de', 'Osprey', 'Bartell Crescent 478', '1996/08/19', 31882.31, 9, 'IYX72104');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1202, 'Destiney', 'Alonso', 'b.zemlak@notebay.gr', 'San Carlos Park', 'Escalinata Ángela Corrales Armendáriz 464', '2004/08/31', 34190.54, 30, 'RGB60913');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1203, 'Jimmy', 'Marks', 'v.vanderheyden@mailnest.tk', 'Painted Post', 'Voie Clement 340', '1956/09/13', 21854.22, 69, 'SZY88026');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1204, 'Berneice', 'Alejandro', 'r.johns@postbox.hr', 'Höchstädt im Fichtelgebirge', 'Elleplantsoen 161', '2005/09/05', 21441.2, 39, 'SPW19290');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1205, 'Stijn', 'Gutkowski', 'q.elizondo@mailvale.co.kr', 'McLeansboro', 'Rue des Francs-Bourgeois 55', '2000/04/24', 75099.07, 83, 'PNN90475');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1206, 'Jalen', 'Wagenaar', 'g.swaniawski@sendpoint.co.jp', 'Tonypandy', 'Fürstenbergplatz 322', '1961/01/22', 6591.95, 20, 'JTA64405');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1207, 'Alayna', 'Arroyo', 'z.mateo@mailpier.hr', 'Lakeside Park', 'Quinta Cristóbal Medina López 475', '1953/09/12', 17135.2, 80, 'CUR05745');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1208, 'Darryl', 'Connelly', 's.gaona@inkpost.com.sg', 'Lake Grove', 'Miguelplantsoen 302', '1986/02/12', 76824.75, 89, 'ORX14606');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1209, 'Tia', 'Hayes', 'u.schuppe@mailspring.com.br', 'Teunz', 'Obere Str. 226', '1952/01/11', 41708.1, 44, 'REJ81075');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1210, 'Leonor', 'Cummings', 'k.feliciano@postlane.to', 'Ingalls', 'Auf dem Weierberg 314', '1995/02/13', 27793.8, 51, 'IBD41505');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1211, 'Manon', 'Ward', 'u.fajardo@notewire.to', 'Malsch', 'Friedenberger Str. 420', '2001/05/11', 93546.22, 57, 'GIU05778');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1212, 'Alejandra', 'Peeters', 'a.rietman@mailharbor.is', 'Salamander Bay', 'Voie Sheldon 103', '1965/01/07', 24662.63, 69, 'EIF43630');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1213, 'Luther', 'Roybal', 'o.bahringer@inboxly.ru', 'Pontacq', 'Isastraat 32', '1964/01/31', 40179.32, 51, 'UTU06708');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1214, 'Dan', 'King', 'g.macgyver@mailridge.co.uk', 'Weißenfels', 'Kiehn Place 273', '1950/08/23', 32203.72, 47, 'EHT49335');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1215, 'Eloisa', 'Luna', 'm.salcido@sendpoint.se', 'Lugon-et-l''Île-du-Carnay', 'Voigtslach 429', '1967/11/22', 26819.38, 63, 'BDS64779');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1216, 'Jermaine', 'Delgadillo', 'p.oosterhuis@mailridge.to', 'Plessé', 'Elinepark 266', '1963/05/26', 33960.62, 13, 'FNU23754');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1217, 'Luther', 'O''Connell', 'n.kozey@letterloft.hu', 'Park Hill', 'Juleweg 57', '1950/03/19', 4303.9, 100, 'XXI34844');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1218, 'Ray', 'Jacobs', 't.gaitan@web.postbox.com.au', 'Berumbur', 'Apartamento Ramiro Aragón Escamilla 10', '1993/06/25', 30472.53, 9, 'KAW85891');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1219, 'Wanda', 'Langosh', 'w.menendez@inboxhaven.com.au', 'Silver Sands', 'Monte Sara 284', '1962/03/07', 46101.82, 7, 'PWP94748');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1220, 'Mare', 'Crona', 's.boer@sendwise.info', 'Estepa de San Juan', 'Rincón Beatriz Alemán Argüello 203', '1951/07/30', 18561.43, 92, 'EOS97035');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1221, 'Farah', 'Veenstra', 'd.olivares@mailtrail.cl', 'Saligny', 'School Street 400', '2000/01/29', 40381.82, 42, 'RTY19622');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1222, 'Manuel', 'Zapata', 'w.crist@postcove.com', 'Kearsley', 'Phoebe Court 279', '1978/01/20', 52681.68, 35, 'HTX96959');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1223, 'Dovie', 'Bode', 'v.bijl@sendwise.co.za', 'Plélo', 'Lauriedijk 269', '1980/04/16', 70143.22, 60, 'BAV85664');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1224, 'Nyasia', 'Armstrong', 'a.goossens@mailtrail.ch', 'Berlare', 'Evans Avenue 3', '1999/09/06', 85332.16, 35, 'KLL22850');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1225, 'Irma', 'Casper', 'c.sanders@letterbay.nl', 'Wambrechies', 'Boschweg 144', '1969/10/08', 67409.33, 98, 'JQP60499');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1226, 'William', 'Weimann', 'u.manzanares@mailpier.ru', 'Lannoy', 'Manzana Rosalia Crespo Perea 247', '1989/10/27', 91530.81, 36, 'WUV58389');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1227, 'Brandyn', 'Tejada', 'u.serrano@mailwharf.hu', 'Schorisse', 'Maximelaan 133', '1999/12/21', 54483.3, 74, 'USM60115');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1228, 'Rohan', 'Villalpando', 'h.barragan@mailcrate.com.br', 'Irixoa', 'Glorieta Patricio 402', '1980/02/21', 73351.83, 43, 'XWJ38362');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1229, 'Mose', 'Almaráz', 'w.delange@mailpier.hr', 'Davistown', 'Lansdowne Road 322', '1968/04/24', 63266.49, 83, 'WTN74834');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1230, 'Gabriella', 'Dewilde', 'j.soliz@box.quillpost.net', 'Portaje', 'Loïsgracht 462', '1991/10/21', 45525.21, 59, 'XVU07796');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1231, 'Kelley', 'Juárez', 'c.delagarza@maildock.tv', 'Shillingstone', 'Kölner Gasse 60', '1963/02/20', 35639.32, 5, 'EET08963');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1232, 'Molly', 'Salinas', 's.madera@relaybox.hr', 'South Coatesville', 'Avenue Kunze 252', '1998/03/10', 2098.88, 12, 'HTF00450');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1233, 'Halie', 'Vandamme', 'd.pedraza@owlpost.cl', 'Rocbaron', 'Commercial Street 389', '2004/02/27', 7904.63, 20, 'PVW79518');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1234, 'Paula', 'Arevalo', 's.kok@mailgrove.tv', 'Mattapoisett', 'Josephpark 321', '1975/01/29', 66163.34, 2, 'QTL66166');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1235, 'Nathanael', 'Estrada', 'p.hoppe@letterhub.com.mx', 'Cove', 'van de Brinkgracht 141', '1982/05/28', 74293.58, 26, 'OPH62075');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1236, 'Liana', 'Ullrich', 'i.wolf@letterhub.com.au', 'South Blooming Grove', 'Oberölbach 489', '1982/05/14', 14638.69, 46, 'XAM13321');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1237, 'Adrian', 'Salinas', 'c.reichel@mailridge.com.ar', 'Blomberg', 'Rue Molière 187', '1967/09/08', 28533.9, 63, 'HYB79438');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1238, 'Virginia', 'Batz', 'n.pagac@letterhub.to', 'Sennecey-lès-Dijon', 'Marielaan 43', '1997/04/09', 97124.33, 34, 'CDM34817');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1239, 'Cassie', 'Flórez', 'v.wolters@postbox.com.br', 'Peynier', 'Sauer-Botsford Place 339', '1987/07/19', 97480.9, 49, 'HTT78160');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1240, 'Marco', 'Jacobs', 'o.considine@box.quillpost.co.jp', 'Statesboro', 'Vía Cristóbal 103', '2003/01/08', 17810.99, 85, 'LEW38214');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1241, 'Jacynthe', 'Shanahan', 'c.jacobs@postcove.it', 'Lützen', 'Hartmann Parkway 418', '2005/09/16', 39810.7, 13, 'HAC80670');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1242, 'Ziva', 'Gaytán', 'l.zieme@dropletter.co.uk', 'Bourogne', 'Miller Boulevard 132', '1997/01/25', 19455.44, 16, 'PCZ39856');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1243, 'Effie', 'Michiels', 's.chapa@postwave.gr', 'Wooroloo', 'Eliaslaan 462', '1988/01/12', 43776.16, 43, 'LSH63149');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1244, 'Kobe', 'Guerra', 'n.villanueva@mailbeam.com', 'Niederdorfelden', 'Voie de Paris 106', '1974/10/18', 29417.49, 14, 'FBS53098');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1245, 'Jess', 'Barela', 'z.stiedemann@relaybox.tv', 'Burt', 'Parvis Saint-Bernard 109', '1999/12/19', 91025.24, 37, 'AQG41605');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1246, 'Princess', 'van Dam', 'q.herzog@mailmeadow.co.kr', 'Kruisberg', 'Schloßstr. 347', '2000/09/16', 99759.67, 15, 'ZYX13877');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1247, 'Xzavier', 'Wuckert', 'u.dewilde@courierly.cl', 'Riestedt', 'Cranachstr. 125', '1999/07/03', 8481.78, 55, 'ZMU00371');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1248, 'Seth', 'Badillo', 'n.jonker@mailgrove.to', 'Alabaster', 'Gabriella Drive 500', '1975/02/24', 20409.27, 89, 'VPM20916');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1249, 'Felix', 'Decoster', 'j.terlouw@maildock.it', 'Strabane', 'Windsor Drive 85', '1997/08/18', 6289, 88, 'JRG82807');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1250, 'Karlijn', 'Torres', 'h.vandenbosch@mailspring.tv', 'Tumbi Vmbi', 'Extramuros Patricio Ruelas Valles 177', '1992/06/27', 24383.08, 28, 'MUN85445');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1251, 'Layla', 'Beer', 'v.roob@box.quillpost.nl', 'Shorewood Forest', 'Avenue Charlemagne 225', '1970/04/14', 85815.23, 23, 'OSL02387');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1252, 'Brionna', 'Marín', 'o.calderon@sendwise.tv', 'Pima', 'Iliaspark 248', '2002/11/02', 60074.35, 50, 'IJC20370');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1253, 'Cordia', 'Carranza', 'l.corsten@stampline.net', 'Keytesville', 'Edificio Mercedes 433', '1969/10/19', 34722.3, 22, 'HBX36312');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1254, 'Eduardo', 'Schoen', 't.breitenberg@postcove.it', 'Lacasse', 'Ludwig-Erhard-Platz 299', '1953/04/01', 54602.49, 96, 'PIV19744');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1255, 'Cindy', 'Soria', 'c.kutch@postbox.net', 'Alaior', 'West Street 408', '1987/11/16', 9096.46, 1, 'NNG20752');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1256, 'Jazzlynn', 'de Leeuw', 'q.kertzmann@pigeonpost.co.uk', 'Eastgate', 'Abigail Mews 238', '1960/06/03', 57225.15, 44, 'YHL53236');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1257, 'Moos', 'Roque', 'b.amaya@mailcanyon.com.br', 'Hoeilaart', 'Havensteinstr. 472', '1962/01/03', 86641.7, 20, 'ZJJ63232');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1258, 'Axel', 'Olivas', 'h.camarillo@mailbeam.it', 'Westhampton', 'Milanoweg 57', '1954/11/25', 60812.83, 25, 'DMZ52795');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1259, 'Eudora', 'Rosales', 'z.iglesias@sendwise.nl', 'Juzbado', 'Aminaplein 36', '1981/06/17', 2935.54, 75, 'UXG29704');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1260, 'Dorris', 'Jáquez', 'h.howe@mailcanyon.com', 'Müden', 'Impasse des Charpentiers 258', '1972/10/10', 6385.99, 44, 'FMV77170');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1261, 'Estefania', 'Santana', 'j.bos@swiftmail.tk', 'Earth', 'Scarlett Ridge 225', '1964/09/15', 80747.54, 1, 'QOU68082');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1262, 'Noemi', 'Grant', 'i.calderon@postlane.it', 'French Settlement', 'Jordan Manor 425', '1974/11/24', 71714.7, 7, 'ZDT94303');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1263, 'Tyler', 'Zayas', 'f.olivas@mailpier.br', 'Harpstedt', 'Rees Summit 158', '1984/05/25', 19420.02, 80, 'WQF43782');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1264, 'Waldo', 'Bruen', 'z.parker@relaybox.org', 'Tideswell', 'State Road 461', '1977/07/26', 31980.65, 62, 'SRL72743');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1265, 'Ayla', 'Kshlerin', 'd.feeney@postbox.co.jp', 'Fairport Harbor', 'Breidenbachstr. 385', '1951/10/18', 89311.5, 48, 'LQO81599');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1266, 'Kamille', 'McCullough', 'z.gaona@courierly.cl', 'Marsum', 'Boulevard des Rosiers 477', '1990/10/01', 15501.88, 35, 'FSB20710');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1267, 'Tracey', 'Maldonado', 'n.hodkiewicz@mailnest.com.au', 'Crewkerne', 'O''Keefe Trail 478', '2004/09/25', 85302.52, 22, 'SYU54600');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1268, 'Jay', 'Gurule', 'p.orn@mailgrove.to', 'Fuentes de Año', 'Maddison Meadow 335', '1987/10/10', 28519.78, 77, 'FGQ92405');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1269, 'Daphnee', 'Blanda', 'i.abreu@inboxly.it', 'Sorvilán', 'Solar Irene Zúñiga Ferrer 282', '1975/02/01', 79364.02, 20, 'RKV63166');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1270, 'Brenn', 'Meijer', 'l.salinas@notewire.au', 'Manningtree', 'Erzbergerstr. 354', '1962/07/13', 67048.8, 22, 'ZZE66648');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1271, 'Ben', 'Vera', 'y.rogahn@inkpost.com.mx', 'Woodridge', 'Ethan Station St 322', '1951/09/10', 43188.18, 96, 'SCG62288');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1272, 'Clarabelle', 'Feil', 'u.vandenheuvel@stampline.info', 'Walterboro', 'West Road 169', '1962/03/07', 7788.47, 43, 'MNO09155');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1273, 'Melyssa', 'Crespo', 'l.yanez@mailbeam.com.sg', 'Palmview South', 'Bosstraat 357', '1978/10/30', 57881.81, 76, 'JBZ23252');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1274, 'Colin', 'van de Meer', 'n.vaca@notewire.cz', 'Fombuena', 'Cours Levana 239', '1983/05/11', 86098.07, 22, 'LRJ30250');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1275, 'Wilton', 'Raynor', 'f.russel@letterhub.cl', 'Laneffe', 'Zoepark 109', '1954/03/01', -277.82, 3, 'PDS16664');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1276, 'Hilton', 'Olmos', 'l.delacruz@box.quillpost.mn', 'Kenedy', 'Hannahstraat 26', '1955/11/14', 42033.7, 18, 'FUL61195');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1277, 'Carlota', 'Loya', 'w.holguin@postbox.ru', 'Villaminaya', 'Hettinger Mall 126', '1950/03/15', 14975.4, 90, 'JXA16958');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1278, 'Brock', 'Rojas', 'w.rempel@mailgrove.ru', 'Newmains', 'van Damplantsoen 316', '1981/11/27', 65447.94, 49, 'PGH20341');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1279, 'Julie', 'Runolfsdottir', 'i.alejandro@mailnest.nl', 'Truyes', 'Friedrich-Naumann-Str. 320', '1951/03/29', 66777.27, 71, 'KQQ52294');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1280, 'Miracle', 'Cabrera', 'g.carvajal@mailgrove.co.za', 'Crédin', 'Pfarrer-Röhr-Str. 209', '1990/09/25', 5151.89, 76, 'CUE14360');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1281, 'Willard', 'Tapia', 'o.riojas@courierly.nl', 'Watermael-Boitsfort', 'Huerta Susana Salgado Almaráz 150', '1957/10/25', 69076.62, 71, 'JEA15691');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1282, 'Bram', 'Claeys', 'q.rael@postcove.com.ar', 'Shenandoah Farms', 'Riera Gonzalo Monroy Roque 249', '1984/11/28', 74139.85, 93, 'KKI07244');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1283, 'Sergi', 'Lucero', 'z.braun@mailwharf.com.br', 'Générac', 'Lewis Parade 465', '1954/09/03', 1641.19, 71, 'KGG92760');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1284, 'Ivar', 'Donnelly', 'x.dietrich@mailtrail.nl', 'Renville', 'Musaweg 230', '1981/12/20', 20876.35, 27, 'NNO16374');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1285, 'Scottie', 'Pérez', 'f.zamora@maildock.ch', 'Oppenweiler', 'Boulevard Saint-Séverin 5', '1966/03/16', 6126.03, 84, 'TLL40144');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1286, 'Shelley', 'Olson', 'u.goldner@sendpoint.com.au', 'Thésée', 'Hannah-Höch-Str. 142', '1987/08/26', 99645.88, 40, 'QAD70726');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1287, 'Eudora', 'Abshire', 'x.gerhold@postfield.org', 'Hershey', 'Kiehn-Bergstrom Station St 53', '1975/05/29', 59204.27, 38, 'BOB95911');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1288, 'King', 'Estévez', 't.wisoky@mailfront.cl', 'Pobladura del Valle', 'Chemin Coppens 282', '2000/07/30', 1964.83, 39, 'UUZ42984');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1289, 'Matilda', 'Hermans', 'y.debruyn@notewire.jp', 'Heringen', 'S Walnut Street 249', '1986/05/04', 30760.54, 64, 'NQX15781');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1290, 'Carter', 'Zamudio', 'p.molina@mailnest.au', 'Millhouse Green', 'Allée Joubert 15', '1992/06/22', 92056.29, 91, 'TQC07564');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1291, 'Kirk', 'Ávila', 'h.bogan@pigeonpost.ru', 'Wooler', 'Aldea Andrés Negrete Núñez 59', '1950/01/23', 26146.83, 90, 'WPF04128');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1292, 'Kelley', 'Ávila', 'b.barrientos@letterhub.fr', 'Riec-sur-Belon', 'Milastraat 200', '1975/11/12', 98386.98, 51, 'WBP39980');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1293, 'Jaelynn', 'Torp', 'n.ocasio@mailharbor.net', 'Legana', 'Impasse Bins 394', '2002/02/10', 2500.82, 41, 'EJG19429');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1294, 'Tre', 'Calderón', 'b.stamm@inkpost.tv', 'Cortes', 'Kunde Hill 266', '1991/04/11', 8266.99, 82, 'XGQ75473');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1295, 'Lavonne', 'Deckow', 'j.gottlieb@postridge.mn', 'Putney', 'Bode Boulevard 395', '2003/06/09', 73126.77, 46, 'KQY46933');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1296, 'Lars', 'Rivas', 'r.hidalgo@dropletter.is', 'Pouilley-les-Vignes', 'Friedlieb-Ferdinand-Runge-Str. 440', '1957/12/08', 34511.85, 98, 'JAZ98722');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1297, 'Joaquin', 'Upton', 'y.patino@box.quillpost.ru', 'Claret', 'Keeling Pass 369', '1952/11/08', 85938.84, 52, 'WZE37465');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1298, 'Senne', 'Pantoja', 'h.torres@mailwharf.hu', 'Valhalla', 'Axellelaan 145', '2003/12/31', 58167.09, 100, 'XYT69255');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1299, 'Nelle', 'Chavarría', 't.flores@notebay.hu', 'Mota de Altarejos', 'Charli Boulevard 378', '1983/01/04', 91967, 42, 'HXZ15205');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1300, 'Sienna', 'Pfeffer', 'e.delafuente@mailnest.au', 'Schnecksville', 'Boulevard de Tilsitt 39', '1988/03/18', 62295.43, 26, 'MIM04965');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1301, 'Kiel', 'Hauck', 't.olivera@courierly.is', 'Valleiry', 'Barranco Gabriela 494', '1995/10/28', 87925.35, 64, 'CAP17432');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1302, 'Zoila', 'Armstrong', 'c.zuniga@dropletter.au', 'Jasmine Estates', 'Allée du Dahomey 221', '2005/02/25', 41826.32, 4, 'DPM41532');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1303, 'Matteo', 'Valdivia', 'w.rosas@mailorbit.fr', 'Hellenthal', 'van Dijkpark 199', '2001/06/10', 42842.98, 56, 'AED65125');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1304, 'Buddy', 'Cárdenas', 'o.corrales@mailcanyon.com.mx', 'Honfleur', 'Parvis de Richelieu 88', '1969/11/28', 96468.11, 11, 'ZHP41406');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1305, 'Lesly', 'Coronado', 'p.estrada@mailfront.fr', 'Pressath', 'Colonia Lorenzo Amaya Muro 448', '1984/09/12', 6757.38, 92, 'VXG18151');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1306, 'Tim', 'Hilpert', 'e.yundt@lettercloud.cz', 'Carboneras de Guadazaón', 'Miloweg 350', '1962/04/18', -317.41, 41, 'LPE01215');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1307, 'Zeyneb', 'Lynch', 'j.delafuente@postfield.org', 'Charlestown', 'Rayanlaan 389', '1971/01/25', 99470.23, 21, 'WOO95694');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1308, 'Osvaldo', 'Araña', 'n.loya@web.postbox.jp', 'Paulhaguet', 'Extramuros Anni Holguín Pedroza 201', '1986/07/21', 61722.19, 78, 'AMN37575');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1309, 'Alayna', 'Jaimes', 'q.menendez@mailfront.nl', 'Santa Cruz de Boedo', 'Emmastraat 234', '1956/02/08', 76365.78, 18, 'GUW85232');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1310, 'Angela', 'Armstrong', 'w.holguin@mailnest.co.jp', 'Idiazabal', 'Rue Manon 144', '1986/07/17', 54729.49, 71, 'CMF53001');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1311, 'Melisa', 'Kuijpers', 't.fay@postbox.gr', 'Trosly-Breuil', 'Monte Jerónimo Godoy Olivares 292', '1978/05/29', 87291.76, 46, 'ZAG06554');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1312, 'Danny', 'Purdy', 'y.zarate@postfield.co.kr', 'La Ferté-Macé', 'Rue de Montmorency 480', '2004/06/20', 37899.4, 22, 'GQM19973');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1313, 'Jonathan', 'Cisneros', 'x.bartell@notewire.co.za', 'Titz', 'Arroyo Pilar Candelaria Vergara 153', '2000/01/30', 2502.66, 9, 'XBU42364');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1314, 'Maida', 'Ritchie', 'h.waelchi@dropletter.se', 'East Helena', 'Prolongación Elisa Báez Cerda 442', '1979/01/23', 52703.75, 76, 'TQC68589');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1315, 'Arnaldo', 'Balistreri', 'n.cisneros@parcelnet.fr', 'Staten Island', 'Passage de Rivoli 33', '1986/08/30', 32665.66, 34, 'HJM20426');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1316, 'Tania', 'Duarte', 'l.atencio@notebay.se', 'Schoonoord', 'Hansen Manor 491', '1967/04/17', 1178.37, 22, 'PAH06679');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1317, 'Dawson', 'Goossens', 'v.candelaria@owlpost.gr', 'Hinojales', 'Emard Loop 269', '1962/08/08', 16928.94, 36, 'NCK07820');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1318, 'Cade', 'Gleichner', 'z.lockman@inkpost.com.sg', 'Ingalls', 'Calleja Benjamín Arroyo Montero 274', '2005/07/28', 10272.76, 90, 'KCF81849');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1319, 'Bertrand', 'Jakubowski', 'w.ochoa@postwave.co.jp', 'Salouël', 'Jardin Jonathan 481', '1986/03/16', 5052.56, 4, 'HNH79436');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1320, 'Eileen', 'Cabán', 'n.soliz@mailbeam.hu', 'Bad Hersfeld', 'Maralaan 224', '2002/06/18', 70262.16, 65, 'HLR05071');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1321, 'Korey', 'Leffler', 'q.vigil@letterbay.br', 'Salem Heights', 'Zoe Mews 378', '1988/01/29', 12601.81, 91, 'XAL35176');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1322, 'Izabella', 'Saavedra', 'g.montez@pigeonpost.net', 'Preignan', 'Ivargracht 334', '1998/11/10', 58222.12, 6, 'GZB11093');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1323, 'Erma', 'Jaskolski', 'w.ontiveros@quillpost.br', 'Val Thorens', 'Abbey Mews 228', '1977/02/03', 60203.11, 5, 'DRV36836');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1324, 'Hoyt', 'Téllez', 'j.beer@owlpost.jp', 'Jons', 'Petite rue Rym 68', '1955/09/20', 45565.71, 62, 'TQT92333');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1325, 'Jamar', 'Sipes', 't.lesch@mailfront.com.sg', 'Louisville', 'Voie Wolff 480', '1997/11/03', 92862.28, 11, 'AIQ93837');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1326, 'Hidaya', 'Bernal', 'o.torp@postwave.cl', 'Puerto Lumbreras', 'An der Luisenburg 448', '1965/04/01', 81643.04, 5, 'SLS12061');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1327, 'Javon', 'Ponce', 'f.verduzco@pigeonpost.tv', 'White River Junction VA Medical Center', 'Beerenstr. 47', '1951/07/27', 82345.49, 37, 'MOX96624');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1328, 'Liselotte', 'Godoy', 'z.valentin@mailorbit.com.sg', 'New Waverly', 'Petite rue Lefebvre 278', '1989/08/12', 59403.41, 65, 'PGM73543');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1329, 'Freddie', 'Ondricka', 'i.debruyn@mailcanyon.co.jp', 'Machans Beach', 'Square McKenzie 242', '1952/08/26', 9622.58, 89, 'TOY48374');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1330, 'Orville', 'Sedillo', 'e.herzog@sendwise.co.kr', 'Saint-Lumine-de-Clisson', 'Charles Island 41', '1967/02/18', 67119.92, 69, 'HEK10090');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1331, 'Yolanda', 'Kessler', 'j.vanloon@notewire.org', 'Jean Lafitte', 'Passage de Rivoli 370', '1988/07/16', 30372.94, 70, 'NJJ79318');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1332, 'Isabelle', 'Delgado', 'w.bosman@postbox.cl', 'Font-Romeu-Odeillo-Via', 'Solar María Elena Cantú Montoya 441', '2005/12/29', 14176.55, 90, 'NHC08722');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1333, 'Malou', 'Waters', 'q.carroll@mailmeadow.is', 'Sagard', 'Max-Scheler-Str. 474', '2003/03/18', 15553.82, 2, 'BZD06049');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1334, 'Martin', 'Palacios', 'j.casares@inboxly.to', 'Wendisch Evern', 'Allée de la Bûcherie 108', '1993/06/14', 45917.82, 1, 'PFS43634');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1335, 'Tomas', 'Block', 'g.castro@notewire.com.sg', 'Charles Village', 'Mielweg 248', '1956/02/11', 83031.25, 62, 'WKL96896');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1336, 'Diana', 'Emard', 'e.groothuizen@mailnest.info', 'Champagnac', 'Quai du Bac 451', '1964/07/09', 30560.84, 33, 'GYP58236');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1337, 'Chadrick', 'Daniel', 'm.rice@mailpier.info', 'Chandler', 'Imbacher Weg 91', '1968/08/20', -726.66, 20, 'QHD88514');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1338, 'Toney', 'Armstrong', 'y.calvillo@postfield.com.mx', 'Dunlap', 'Myliusstr. 180', '1998/03/15', 37169.97, 44, 'DOH50131');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1339, 'Bilal', 'Valencia', 'j.rojo@mailmeadow.com.ar', 'Mazuecos de Valdeginate', 'Mills Manor 329', '1998/01/20', 77106.22, 79, 'KUI65799');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1340, 'Mila', 'Boer', 'm.zamudio@mailcanyon.is', 'Saint Simons Island', 'Maple Close 471', '1977/02/26', 87693.9, 89, 'KFA18948');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1341, 'Angelina', 'Meléndez', 'q.swaniawski@maildock.com.ar', 'Sádaba', 'Kai Run 87', '1990/12/25', 34532.29, 32, 'DKN25429');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1342, 'Hayley', 'Ebert', 'r.buckridge@stampline.de', 'Fontcoberta', 'Stanpark 296', '1994/12/07', 92065.26, 100, 'NXB93502');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1343, 'Ryan', 'Páez', 'r.jakubowski@mailbrook.com', 'Roquefort-la-Bédoule', 'Amelia Boulevard 319', '1956/04/29', 56611.2, 12, 'LBP51255');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1344, 'Trevion', 'Chávez', 'y.reichel@postbox.com.sg', 'Torrehermosa', 'Lemmenslaan 406', '1954/08/30', 67362.75, 71, 'QQA39131');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1345, 'Yessenia', 'Trejo', 'i.blick@quillpost.co.za', 'Sueca', 'Puerta Esteban 498', '1957/09/26', 20403.09, 61, 'XZX95335');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1346, 'Reece', 'Lira', 'u.nienow@notebay.it', 'Neponsit', 'Am Buttermarkt 470', '1983/04/04', 35035.73, 49, 'BHU24870');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1347, 'Elliott', 'Marks', 'o.okeefe@notebay.se', 'Amnéville', 'Park Drive 455', '1969/07/24', 13974.57, 97, 'KXP26927');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1348, 'Dorian', 'Hoeger', 'x.miller@stampline.com.br', 'Vlissegem', 'Beier Crescent 370', '1981/02/10', 191.34, 30, 'HYJ78978');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1349, 'Alberto', 'Colón', 'q.duenas@inboxhaven.ch', 'Potomac Heights', 'Senda Juana 378', '1988/04/22', 28466.98, 87, 'ZDL92133');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1350, 'Daniel', 'Parisian', 'j.simonis@maildock.com.br', 'Chicopee', 'Torrente Martín Ríos Olivárez 157', '1987/04/30', 12944.11, 65, 'AVM03047');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1351, 'Gerry', 'Salcedo', 'o.champlin@maildock.to', 'Hope', 'Joydijk 471', '1951/07/30', 35227.29, 33, 'YWW69355');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1352, 'Alec', 'Toy', 'h.negrete@sendwise.com.ar', 'Santa Elena de Jamuz', 'Kuhlman Road 155', '1960/05/19', 8828.04, 70, 'RTD45884');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1353, 'Alan', 'Bustos', 'y.cavazos@stampline.hr', 'Sabiñánigo', 'Woltersgracht 262', '1968/07/15', 44001.46, 59, 'DHF34645');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1354, 'Trystan', 'Stanton', 's.vandongen@inboxhaven.mn', 'Conquereuil', 'Avenue de Nesle 229', '1982/05/13', 34271.27, 39, 'HHT31884');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1355, 'Henrietta', 'Malave', 'v.kirlin@notewire.co.uk', 'Velaine', 'E 2nd Street 71', '1965/11/12', 41190.3, 3, 'UBP61491');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1356, 'Naud', 'Jaime', 'y.leyva@mailtrail.com.ar', 'Dingy-Saint-Clair', 'Ameliedreef 202', '1990/08/26', 49133.13, 72, 'PGJ97020');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1357, 'Tymon', 'Verhaeghe', 'j.pfannerstill@parcelnet.net', 'Enfield', 'Galerie Emmanuelle 136', '1981/03/14', 10167.83, 19, 'OQS85001');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1358, 'Maverick', 'Caballero', 'w.canales@inkpost.hu', 'Enciso', 'Mann Court 436', '1989/02/18', 13303.76, 96, 'MYL08002');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1359, 'Alvah', 'Wisoky', 'i.bahringer@postcove.co.kr', 'Hollister', 'Ellie Summit 392', '1984/02/07', 33662.12, 87, 'TUE90661');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1360, 'Valentina', 'Heidenreich', 'f.lind@postbox.is', 'Westonzoyland', 'Stanley Road 64', '1954/11/27', 55366.28, 9, 'SXN39483');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1361, 'Pietro', 'Negrón', 'g.fadel@postbox.com.au', 'Fermoselle', 'Spencer Parkway 408', '1952/06/30', 74198.69, 20, 'BZE35666');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1362, 'Terrill', 'Weimann', 'd.vanderheijden@stampline.com', 'Gill', 'Howe Junction 379', '2000/06/19', 16321.29, 12, 'XEV20435');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1363, 'Esra', 'Montero', 'n.delange@inkpost.info', 'Baird', 'Meeuwisweg 479', '1980/08/22', 38606.3, 88, 'OFK89611');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1364, 'Felipa', 'Delvalle', 'i.champlin@mailtrail.br', 'Windber', 'Gran Subida Gabriela 382', '1951/06/08', 85374.11, 65, 'DDQ55308');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1365, 'Tara', 'van der Meer', 'l.rempel@quillpost.ru', 'Richemont', 'Zara Estate Dr 375', '1970/07/24', 25585.4, 43, 'XJD06670');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1366, 'Garett', 'Arias', 'h.granados@maildock.com.sg', 'West Wareham', 'Thiboplein 480', '1963/09/27', 2784.24, 35, 'JCH51709');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1367, 'Sofía', 'van de Ven', 'r.covarrubias@letterloft.net', 'Saulieu', 'van der Lindenplantsoen 247', '1971/01/06', 49338.92, 48, 'ZFC22307');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1368, 'Ezekiel', 'Banda', 'w.stehr@letterbay.info', 'Besse-sur-Issole', 'Noutweg 348', '1996/04/30', 61777.62, 56, 'PBE55720');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1369, 'Duuk', 'van den Berg', 'y.almonte@mailcrate.hu', 'Belorado', 'Hazesplantsoen 190', '1987/12/13', 47265.65, 17, 'SVW52870');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1370, 'Savanah', 'Bustamante', 'f.garcia@letterhub.com', 'Grand Ledge', 'Matthew View Rd 444', '1987/05/20', 71521.14, 1, 'CJO23519');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1371, 'Mohammed', 'Kiehn', 'i.lira@postridge.mn', 'Bramford', 'Lichstr. 457', '1994/06/10', 70716.11, 61, 'MVN57331');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1372, 'Hildegard', 'O''Connell', 'b.vanderberg@mailtrail.com.sg', 'Bad Soden-Salmünster', 'Victorstraat 177', '2005/12/29', 18159.76, 47, 'EZB75838');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1373, 'Diego', 'Bosco', 'g.cardona@box.quillpost.it', 'Forest Lake', 'Square Eloane 335', '1972/02/26', 52810.88, 37, 'LXR11222');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1374, 'Yasmine', 'Acosta', 'g.irizarry@relaybox.org', 'Grünbach', 'Porte des Bogards 237', '1987/05/23', -83.83, 59, 'XVF32987');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1375, 'Arne', 'Schuppe', 'r.navarrete@mailgrove.co.za', 'Tilburg', 'Avenida Verónica Vázquez Sisneros 177', '1984/04/21', 62321.52, 4, 'LCT95415');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1376, 'Kacper', 'Solorzano', 'l.maas@mailridge.ch', 'Ostheim', 'Camino Germán Roldán León 75', '2003/08/19', 42252.87, 71, 'NJL78793');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1377, 'Sid', 'Figueroa', 'r.hoeger@lettercloud.com.ar', 'Warren', 'An der Laach 86', '2000/02/06', 33613.85, 85, 'GON84742');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1378, 'Fermin', 'Bosch', 'p.corsten@mailbrook.is', 'Kings Park', 'Milastraat 47', '2005/10/21', 96096.74, 81, 'XCF92514');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1379, 'Bernice', 'Pfannerstill', 'd.zayas@courierly.in', 'Magland', 'Lilylaan 259', '1974/09/09', 83653.87, 42, 'XUD56853');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1380, 'Jaylen', 'Deckow', 'c.kutch@mailbeam.cl', 'Pocasset', 'Vía Maica 207', '1989/09/30', 17126.2, 46, 'MHX71912');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1381, 'Giovani', 'Flórez', 'a.driessen@sendwise.com.mx', 'Poplar', 'Parc Imen 484', '1960/08/18', 2076.08, 46, 'PSI80958');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1382, 'Noemy', 'Gutkowski', 'w.adame@box.quillpost.to', 'Larche', 'Sector Carolina 258', '1969/03/23', 31120.84, 87, 'MLF28285');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1383, 'Lyle', 'Alva', 'r.price@maildock.it', 'Crow Agency', 'N Front Street 299', '1970/11/03', 35314.38, 59, 'RYV63461');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1384, 'Kees', 'Téllez', 'f.marquardt@mailbrook.com.mx', 'Ketsch', 'Burgweg 165', '1980/08/27', 69373.44, 99, 'HGZ88391');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1385, 'Kim', 'Bañuelos', 'u.kovacek@mailorbit.to', 'Échillais', 'Borer Street 302', '1985/01/11', 35795.4, 26, 'BZM53625');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1386, 'Larry', 'Alonso', 'l.vanderven@mailwharf.tv', 'Forest City', 'Bostraat 415', '1951/04/20', 95164.68, 63, 'IIA04126');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1387, 'Easton', 'Stokes', 'g.breitenberg@owlpost.hu', 'Bargersville', 'Sebastian Lane 115', '1987/09/09', 6194.36, 66, 'ARB40373');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1388, 'Kate', 'Turner', 'm.moors@lettercloud.tk', 'Mocejón', 'van de Brinkgracht 441', '1990/12/22', 7300.16, 78, 'GXQ01605');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1389, 'Sierra', 'Montes', 'u.olvera@sendwise.br', 'Aalden', 'Heidi Square 15', '1981/07/05', 18753.43, 75, 'FJE52732');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1390, 'Alicia', 'Janssen', 'z.nava@mailfront.to', 'Tournai', 'Imogen Mall 195', '1987/03/30', 29710.11, 78, 'HCD24361');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1391, 'Carissa', 'Coronado', 'j.munguia@mailgrove.gr', 'Buckhall', 'Martensstraat 208', '1976/05/09', 14662.61, 29, 'WSR48178');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1392, 'Cortez', 'Ferry', 'n.maas@swiftmail.gr', 'Bösingen', 'Riera Elisa Solís Navarrete 389', '1960/02/16', 72111.39, 76, 'ZNS63539');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1393, 'Giovanni', 'Amaya', 'n.cintron@lettercloud.co.uk', 'Bischofswerda', 'Muelle Francisco Jiménez Urbina 269', '1953/09/14', 89503.08, 2, 'SXA38568');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1394, 'Megan', 'Schmeler', 'r.santana@letterloft.jp', 'Sans Souci', 'Nielsstraat 375', '2000/04/23', 81732.17, 1, 'ITZ25979');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1395, 'Julia', 'Bailey', 'i.gerlach@sendwise.com.br', 'Burbáguena', 'Place Diego 234', '1974/08/15', 52753, 82, 'PJO88455');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1396, 'Camilla', 'Arellano', 'k.puga@owlpost.cz', 'Springvale', 'Escalinata María del Carmen 200', '1958/11/03', 73099.01, 47, 'CYF02345');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1397, 'Myrthe', 'Ratke', 'm.marvin@mailspring.it', 'Cadalso de los Vidrios', 'de Grootstraat 349', '1983/03/09', 79356.01, 96, 'DKJ92009');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1398, 'Norwood', 'Delgadillo', 'x.greenfelder@mailmeadow.com.br', 'Weatherby Lake', 'van den Broekgracht 301', '1952/04/28', 37886.51, 26, 'NOO59671');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1399, 'Kavon', 'Johns', 'v.decorte@mailbeam.jp', 'Guils de Cerdanya', 'Voie Brunet 474', '1977/06/18', 29351.92, 46, 'ZYC62675');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1400, 'Colleen', 'Marquardt', 'w.batz@postbox.ru', 'Poll', 'Tristangracht 368', '2003/08/24', 37829.37, 27, 'HCY46146');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1401, 'Jacinto', 'van der Velde', 'x.nitzsche@courierly.au', 'Kīhei', 'Jaydenlaan 147', '1987/12/14', 61570.22, 43, 'ZDR40167');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1402, 'Henderson', 'Alanis', 'p.herman@web.postbox.fr', 'Elkridge', 'The Spinney 357', '1994/02/26', 76697.02, 85, 'WVV67747');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1403, 'Youssef', 'Mohr', 'h.meza@mailcrate.com.br', 'Grantley', 'de Graafpark 299', '1975/07/14', 16385.82, 52, 'FMP16171');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1404, 'Phyllis', 'Molina', 'a.melendez@mailgrove.cl', 'Port Richmond', 'Apartamento Mayte Mireles Lerma 159', '1983/05/19', 54330.72, 50, 'EUV66056');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1405, 'Reyes', 'Breitenberg', 'v.molenaar@mailtrail.jp', 'Santiago Millas', 'W 2nd Street 132', '1984/12/05', 92537.49, 45, 'OKD09415');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1406, 'Cornelius', 'Schultz', 'p.little@mailpier.cl', 'Freilassing', 'de Koningpark 431', '2000/03/24', 4743.18, 68, 'JNA42102');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1407, 'Zackery', 'Huels', 'k.rascon@parcelnet.au', 'León', '13th Street 144', '1993/08/28', 91008.67, 55, 'QOP45049');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1408, 'Norval', 'Uribe', 'r.vanderven@relaybox.ch', 'Barcarrota', 'Jacobslaan 78', '1977/09/07', 12280.7, 67, 'GGI42244');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1409, 'Norman', 'Caldera', 'v.olivares@mailvale.de', 'Belin-Béliet', 'Bailey Drive 320', '1960/06/23', 53970.85, 40, 'XMY39033');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1410, 'Emilio', 'Claes', 'e.quesada@owlpost.au', 'Jacob-Bellecombette', 'Kuijpersweg 390', '1999/01/09', 7847.69, 44, 'UWH28993');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1411, 'Gage', 'Kessler', 'k.vanginneken@dropletter.hu', 'Scotby', 'Sección Hermenegildo 472', '1961/05/08', 76789.47, 54, 'AYP51545');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1412, 'Willis', 'Brito', 's.beier@mailfront.gr', 'Llanfairpwllgwyngyll', 'Martin Luther King Boulevard 342', '1959/07/04', 51193.89, 68, 'YBA56123');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1413, 'Alexane', 'Araña', 'i.yundt@mailspring.com.mx', 'Fontainebleau', 'Rua María Urías Cotto 239', '1964/11/19', 92.17, 20, 'UZV38078');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1414, 'Gloria', 'Dicki', 'n.zulauf@mailridge.se', 'Gau-Odernheim', 'Hermansdijk 42', '1987/07/31', 89263.89, 78, 'WHW29207');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1415, 'Easter', 'Fajardo', 't.armenta@mail.kestrel.net', 'Henarejos', 'Subida Concepción Olivera Lucero 243', '1975/04/20', 92899.79, 14, 'EEE60992');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1416, 'Jacynthe', 'Gaytán', 'o.lucero@courierly.co.jp', 'Stramproy', 'Square de l'' Empereur 343', '2001/08/04', 99609.29, 98, 'KNV06868');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1417, 'Tiana', 'Terlouw', 'a.pfeffer@lettercloud.com', 'Vallclara', 'Nolagracht 401', '1982/11/14', -180.42, 50, 'QVL92466');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1418, 'Ardith', 'Molenaar', 'a.lowe@web.postbox.com', 'Schönau im Schwarzwald', 'Nicolaslaan 108', '1969/12/26', 12863.27, 49, 'YWU36528');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1419, 'Randi', 'Powlowski', 'h.hofman@postfield.co.jp', 'Gordonvale', 'Field Lane 388', '2001/11/17', 93301.22, 80, 'AJQ26022');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1420, 'Conrad', 'Lockman', 'u.mata@mailcrate.com', 'Farley', 'Vandenberghepark 125', '1979/01/01', 20277.77, 75, 'NQQ75999');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1421, 'Wilford', 'Guerrero', 'j.von@lettercloud.to', 'San Carlos', 'Emmapark 269', '1972/01/29', 79955.02, 86, 'KSV77686');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1422, 'Tasha', 'Keebler', 'v.vermeulen@quillpost.ru', 'Gallegos del Río', 'Calleja Marcela 191', '1995/11/20', 54323.02, 70, 'DDD71781');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1423, 'Darius', 'Narváez', 'y.rietman@letterbay.ch', 'Altenstadt an der Waldnaab', 'van de Venlaan 271', '1971/08/20', 11932.89, 97, 'PUK25152');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1424, 'Bethany', 'Friesen', 'g.jacobson@mailvale.co.za', 'Moulis-en-Médoc', 'Jordan Parade 342', '1999/08/04', 58349.68, 12, 'TQR77850');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1425, 'Vaughn', 'Larson', 'z.cotto@postbox.co.jp', 'Mendenhall', 'Imrandijk 227', '1957/08/01', 67371.68, 94, 'PZV58408');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1426, 'Rowena', 'Duarte', 'f.brown@pigeonpost.ch', 'Pruniers-en-Sologne', 'Blake Parade 243', '1974/12/24', 35313.45, 7, 'CQQ32993');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1427, 'Alex', 'Monahan', 'x.auer@mail.kestrel.au', 'Jumilla', 'Harris Pass 162', '1985/10/17', 8898.98, 33, 'VTK40491');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1428, 'Forrest', 'Thompson', 't.mena@mailfront.is', 'Denderbelle', 'Square Andréa 236', '1994/07/12', 77562.22, 33, 'GSX21446');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1429, 'Alan', 'Cortés', 'e.padron@inboxly.com.ar', 'Mussidan', 'Bobbyweg 48', '1958/05/26', 37201.58, 70, 'DFO31130');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1430, 'Price', 'Barajas', 'd.collins@inboxhaven.co.za', 'Belfast', 'Main Street 38', '1995/07/11', 74685.58, 96, 'DWX37315');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1431, 'Woodrow', 'Hermann', 'h.velasquez@inkpost.br', 'Bluefield', 'Avenue des Panoramas 205', '1962/10/08', 9656.2, 92, 'QAN03705');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1432, 'Daphne', 'Ernser', 'k.kshlerin@mailgrove.jp', 'Alstead', 'Franlaan 102', '1980/10/12', 8427.04, 91, 'RRN46462');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1433, 'Aurelio', 'Ávila', 'd.howe@courierly.ch', 'South Taft', 'Voie de l''Odéon 363', '1969/12/14', 54023, 56, 'JWW75824');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1434, 'Abigayle', 'Orta', 'm.marroquin@inboxhaven.jp', 'Prades', 'Miellaan 133', '1970/10/30', 26658.56, 65, 'ARZ88036');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1435, 'Silvia', 'Cassin', 'l.canales@mailtrail.co.uk', 'Plön', 'Center Avenue 384', '1956/08/23', 52201.3, 34, 'TRB93568');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1436, 'Sabina', 'Powlowski', 'c.jurado@web.postbox.co.za', 'Ham-sur-Sambre', 'Passage Laffitte 255', '1987/08/17', 94417.71, 91, 'DRJ52254');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1437, 'Emil', 'de Bruijn', 's.casarez@swiftmail.tv', 'Sants - Badal', 'Boulevard Dickinson 130', '2002/08/14', 14048.03, 62, 'YDQ84882');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1438, 'Mariano', 'Pfannerstill', 'r.valenzuela@inboxhaven.co.jp', 'Vedra', 'Decockplein 344', '1957/10/03', 30007.22, 49, 'WFW15911');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1439, 'Aron', 'Salcedo', 'l.bermudez@mailtrail.tk', 'Harleston', 'Gaiaweg 498', '1971/09/11', 28258.56, 98, 'TWF70153');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1440, 'Shari', 'McLaughlin', 'x.ortega@web.postbox.ru', 'Elon', 'Katoplein 4', '1983/02/19', 27157.18, 5, 'DYH53542');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1441, 'Roy', 'Streich', 'q.anderson@sendpoint.is', 'Moggill', 'Gielenweg 102', '1952/03/09', 93310.05, 84, 'UJK71347');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1442, 'Allie', 'Tamayo', 'c.pouros@postfield.net', 'Greenacres', 'Parc Zachary 212', '1971/03/22', 47249.55, 10, 'IJU31526');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1443, 'Kate', 'van Vliet', 'n.ernser@postwave.com', 'Suamico', 'van Doorngracht 121', '2000/11/11', 30467.32, 16, 'XGL64675');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1444, 'Gerda', 'Bermúdez', 'm.becerra@letterloft.com.au', 'Grimma', 'Birch Avenue 114', '1968/09/13', 605.34, 91, 'MHV70314');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1445, 'Jerrod', 'Watsica', 'y.urena@postbox.cl', 'Golden Meadow', 'Voie Vaneau 295', '1974/05/21', 84851.21, 20, 'ZCR31075');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1446, 'Loyce', 'Durán', 'i.pagac@mailbeam.it', 'Rieden an der Kötz', 'Karl-Ulitzka-Str. 472', '1966/09/14', 9834.2, 58, 'GQS06969');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1447, 'Cassie', 'Pérez', 'l.juarez@mailbrook.it', 'Angers', 'Rue Adolphe Mille 80', '1952/04/11', 93569.44, 33, 'CYW78733');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1448, 'Madelyn', 'McClure', 'q.gleichner@postbox.cz', 'Piscataway', 'Marsh Lane 280', '1961/07/03', 48246.51, 13, 'KZH45373');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1449, 'Virgil', 'Nazario', 'n.davis@postfield.to', 'Van Ness', 'Rue du Faubourg-Saint-Denis 461', '1963/05/14', 48909.95, 92, 'VKJ82185');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1450, 'Tobin', 'Reséndez', 'w.funk@sendpoint.com.au', 'Leymen', 'Masía Teodoro 21', '1990/09/23', 64328, 67, 'SSV74281');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1451, 'Angie', 'Canales', 'b.smith@letterhub.com.ar', 'Fuentes de Oñoro', 'Wood Street 417', '1967/09/30', 36596.81, 26, 'YBW43210');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1452, 'Triston', 'Ullrich', 'o.cintron@mailvale.nl', 'Cihuela', 'Poelsgracht 94', '1977/01/15', 87276.88, 60, 'ELM68304');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1453, 'Albin', 'Becker', 'l.casper@postbox.gr', 'Frómista', 'van den Boschgracht 49', '1982/03/21', 54108.52, 62, 'PUI08764');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1454, 'Youp', 'Mercado', 'l.kovacek@swiftmail.co.kr', 'Camber', 'Drève Karine 387', '1995/05/18', 10603.41, 94, 'CIX12318');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1455, 'Hailey', 'Alicea', 'q.vallejo@postbox.au', 'Fairview Shores', 'Bajada Clemente 359', '1957/04/03', 12058.9, 25, 'NKK52629');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1456, 'Josue', 'Sepúlveda', 'o.jenkins@postbox.is', 'Labastide-Rouairoux', 'Boulevard Saint-Bernard 13', '1955/08/11', 63792.08, 64, 'HSB87721');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1457, 'Boas', 'Ureña', 'p.caldera@mail.kestrel.com.au', 'Urones de Castroponce', 'Ewald-Röll-Str. 184', '1965/06/14', 19640.45, 55, 'SWT15446');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1458, 'Ferne', 'de Bruyn', 'i.lemke@mailpier.hr', 'Broulee', 'Koninggracht 199', '1988/10/14', 53026.11, 100, 'UQT09725');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1459, 'Luna', 'Walsh', 'i.parisian@stampline.ru', 'Coslada', 'Schwarzastr. 290', '1973/06/21', 45130.19, 26, 'KFJ86000');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1460, 'Muriel', 'Barajas', 'd.chapa@postcove.se', 'Casas de Guijarro', 'Chalet Javier 330', '1968/10/23', 97974.66, 17, 'KKW79342');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1461, 'Calvin', 'van der Heijden', 'v.gamez@lettercloud.co.uk', 'Hermeskeil', 'Elizestraat 125', '1981/07/06', 62458.05, 72, 'JXM07535');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1462, 'Virginia', 'Espinal', 'z.wilderman@quillpost.jp', 'Vouneuil-sous-Biard', 'Auf der Ohmer 154', '1961/08/26', 36642.38, 66, 'HGR79856');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1463, 'Leatha', 'Arias', 'q.steuber@mailfront.cl', 'Brachterbeek', 'Stauffenbergstr. 217', '1970/03/30', 77837.7, 17, 'OVG54813');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1464, 'Salomë', 'Nevárez', 't.bode@mailcanyon.se', 'Whispering Pines', 'Passage d''Alésia 139', '1978/01/18', 23281.56, 94, 'BFN47863');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1465, 'Alycia', 'Banda', 'p.bermudez@mailwharf.ch', 'Teillé', 'Square Rodriguez 242', '1991/04/10', 36459.93, 15, 'VSP66198');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1466, 'Bertram', 'Satterfield', 'k.delvalle@quillpost.hr', 'Atalaya', 'Lötzener Str. 487', '1981/09/19', 97366.71, 13, 'BSX24084');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1467, 'Felton', 'Meléndez', 'w.medrano@notewire.ch', 'Kop Zeedijk', 'Wood Lane 239', '1953/02/03', 13248.49, 91, 'JJL33175');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1468, 'Fredy', 'Maggio', 'b.fajardo@stampline.info', 'Amelia', 'Silaspark 307', '1985/01/15', 36631.66, 69, 'XRU92844');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1469, 'Joelle', 'Smets', 'i.bednar@dropletter.co.jp', 'Rillo', 'Kelly Circle 482', '1998/07/15', 81678.48, 99, 'BDX21115');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1470, 'María Elena', 'Marroquín', 'o.betancourt@maildock.ch', 'Bonnyrigg Heights', 'Sterreplein 440', '1952/04/14', -830.78, 22, 'OFD32249');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1471, 'Randi', 'Perales', 'l.velez@mailnest.fr', 'Geelong', 'Heron Close 15', '1961/09/23', 62657.16, 68, 'LJO88752');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1472, 'Andrew', 'Mata', 'j.ruecker@pigeonpost.fr', 'Lely Resort', 'Monte Clemente Menéndez Hidalgo 443', '1958/04/20', 35593.24, 32, 'KVZ17995');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1473, 'Miley', 'Sanders', 'z.arroyo@mailvale.it', 'Garachico', 'Caserio Leticia Olmos Alfaro 334', '1976/07/16', 62467.38, 76, 'VXD10903');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1474, 'Martin', 'Ratke', 't.ritsma@maildock.fr', 'Alique', 'van de Veldenpark 229', '1986/09/18', 87263.24, 49, 'BIR66683');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1475, 'María Elena', 'Montalvo', 'o.verdugo@letterbay.com.br', 'Woodstown', 'van den Heuvelgracht 235', '1996/07/15', 82773.36, 11, 'SPE49603');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1476, 'Loma', 'Lakin', 'e.jacobs@lettercloud.ch', 'Ophain-Bois-Seigneur-Isaac', 'Emard Loop 363', '1983/08/24', 66571.51, 11, 'XZL05107');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1477, 'Korey', 'Mercado', 'f.erdman@postbox.fr', 'Oebisfelde', 'Bradleygracht 306', '1962/06/10', 15689.11, 53, 'PEO35854');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1478, 'Luz', 'Dekker', 'g.declerck@owlpost.cz', 'Tarmstedt', 'Lucieplantsoen 15', '1998/11/28', 19292.71, 48, 'QRF32204');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1479, 'Nout', 'Cervantes', 'k.jacobs@box.quillpost.com.mx', 'Fate', 'Veit-Stoß-Str. 88', '2001/01/29', 23909.26, 49, 'ERY74010');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1480, 'Cara', 'Ayala', 'p.dejesus@stampline.to', 'Sankt Katharinen', 'Prolongación Juana Reyes Angulo 64', '1966/09/15', 65996.06, 91, 'NGZ99903');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1481, 'Kiley', 'Casarez', 'c.dejonge@mailspring.de', 'Königsbach-Stein', 'Caserio Alberto Paz Cisneros 384', '1983/11/01', 93902.43, 8, 'NKM53132');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1482, 'Hilario', 'Tovar', 'n.grant@box.quillpost.com', 'Townhill', 'Evastraat 370', '1965/11/03', 21519.79, 88, 'FQC55793');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1483, 'Domenico', 'van de Pol', 'r.hendriks@sendpoint.mn', 'Le Crès', 'Lukaweg 229', '1956/08/08', 75167.08, 90, 'ZRG44318');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1484, 'Conrad', 'Hofman', 'p.lockman@swiftmail.se', 'Perrysburg', 'O''Keefe Trail 188', '1951/05/31', 5508.41, 29, 'AJI48672');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1485, 'Nour', 'Powlowski', 'l.martinez@relaybox.gr', 'Drieslinter', 'Smyth Circuit 9', '1985/03/29', 3549.88, 11, 'FUN39541');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1486, 'Bridie', 'Rocha', 'u.alarcon@postfield.co.kr', 'Alcañiz', 'Widdauener Str. 249', '1966/01/10', 24012.25, 72, 'GYS48996');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1487, 'Vaughn', 'Kuvalis', 'c.delafuente@mailbrook.tk', 'Bembridge', 'Driesweg 249', '1976/07/13', 1626.58, 45, 'JXP16685');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1488, 'Marrit', 'Valencia', 's.harris@postridge.com.mx', 'Denmark', 'W 12th Street 492', '1990/06/30', 37149.54, 77, 'YJL06109');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1489, 'Norene', 'Dietrich', 'd.nieves@parcelnet.to', 'Pickworth', 'Square Andréa 42', '1978/08/13', 59145.32, 43, 'XFB39999');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1490, 'Kai', 'Arreola', 'l.pena@parcelnet.nl', 'Altötting', 'Neustadtstr. 456', '1994/01/15', 7831.06, 52, 'YNC51736');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1491, 'Elna', 'Alanis', 't.banda@mail.kestrel.jp', 'Cussac-sur-Loire', 'Tessstraat 146', '1952/12/20', 97532.56, 45, 'MRZ61832');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1492, 'Jolien', 'Zambrano', 'i.vandenberghe@relaybox.br', 'Mijdrecht', 'Huerta Rosalia 320', '1959/12/31', 32547.26, 97, 'HDF07777');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1493, 'Henri', 'Terlouw', 'v.negrete@mailvale.it', 'Damgan', 'Kuhlman Road 232', '1969/11/02', 15461.36, 12, 'GRV66118');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1494, 'Kellie', 'Nitzsche', 'm.smet@mailnest.tv', 'Zellik', 'Fritz-Henseler-Str. 114', '1999/01/06', 49217.84, 57, 'ZBF64857');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1495, 'Glenda', 'Durán', 'o.bustamante@postbox.org', 'Regesbostel', 'Glorieta Marcela Cepeda Candelaria 289', '1987/03/14', 18482.34, 57, 'LUJ83716');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1496, 'Maymie', 'Montaño', 'd.saavedra@postcove.de', 'Winston Hills', 'Jasmine View Rd 68', '1989/10/06', 31103.86, 83, 'THP66618');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1497, 'Jarrell', 'Arriaga', 'b.carrera@letterbay.cl', 'Mazuela', 'Evastraat 186', '1997/03/20', 20716.94, 78, 'GHE43409');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1498, 'Mirte', 'Dach', 'w.reilly@web.postbox.tv', 'Röslau', 'Lauredreef 134', '1979/02/18', 60782.38, 1, 'PRM22982');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1499, 'Jameson', 'Brown', 'r.romero@parcelnet.to', 'Gaillac-Toulza', 'Rambla Eva 390', '1980/03/09', 37613.32, 7, 'DJE88361');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1500, 'Johan', 'Mireles', 'o.larkin@mailharbor.cz', 'Maspeth', 'Square Rick 153', '1997/12/10', 82183.52, 78, 'HUH44749');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1501, 'Margarita', 'Cavazos', 'a.wisozk@postridge.org', 'Waldsassen', 'Hills Grove 339', '2001/12/30', 54764.74, 62, 'HQR87299');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1502, 'Cristobal', 'Urías', 'e.abbott@maildock.hr', 'Beverst', 'Tillman Square 184', '1964/02/19', 37690.12, 9, 'LUD75061');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1503, 'María José', 'Chávez', 'b.douglas@inboxhaven.cl', 'Neuehrenfeld', 'Aminalaan 473', '1951/01/28', 79790.4, 98, 'KMQ87863');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1504, 'Retha', 'Pedraza', 'h.denijs@mailvale.br', 'Sollstedt', 'Alte Heide 485', '1953/06/26', 87299.83, 93, 'MOZ38549');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1505, 'Prudence', 'Barton', 's.rohan@mailcrate.to', 'Wellow', 'Rue du Chat-qui-Pêche 420', '1978/11/05', 74278.78, 74, 'YSJ88168');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1506, 'Bjorn', 'Pagac', 's.king@stampline.tv', 'Albanvale', 'Camino Bernardo 155', '1997/10/23', 849.69, 32, 'MOT50792');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1507, 'Evelien', 'Rutherford', 'r.valdez@mailpier.br', 'Gulfport', 'Thomas Grove 340', '1963/09/07', 68793.53, 24, 'QXG39189');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1508, 'Angelo', 'Varela', 'o.zavala@inkpost.br', 'Ivyland', 'Kelly Grove 430', '1970/08/27', 46303.3, 25, 'AFA07233');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1509, 'Henrietta', 'Grijalva', 'n.vandervelden@sendpoint.hr', 'Collazos de Boedo', 'Jardin Elyssa 422', '1958/05/14', 56941.82, 28, 'CLI24197');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1510, 'Wilford', 'Escamilla', 'h.cruz@mailcrate.org', 'Seventeen Mile Rocks', 'An der Lehmkuhle 134', '1952/07/05', 41100.37, 70, 'DTS98178');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1511, 'Rafael', 'Ullrich', 'e.alaniz@quillpost.org', 'Stadthagen', 'Harber Track 43', '1997/01/07', 72505.21, 96, 'ASI67638');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1512, 'Carlo', 'Valle', 's.hodkiewicz@postfield.gr', 'Washingborough', 'Solar Ramón 287', '1955/07/06', 568.85, 77, 'BUO61025');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1513, 'Amalia', 'Goldner', 's.maggio@mailspring.com.au', 'Wilder', 'Insterstr. 74', '1989/08/02', 45632.96, 57, 'QLC16644');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1514, 'Savanna', 'Baumbach', 'l.otero@stampline.tv', 'Country Lake Estates', 'Cuesta Esperanza Cazares Quintana 369', '1959/08/21', 60399.59, 85, 'XJK15464');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1515, 'Valentin', 'Rosado', 'g.luettgen@inboxly.co.uk', 'New Buildings', 'Michielsstraat 351', '1983/10/06', 44097.96, 54, 'IBG82866');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1516, 'Nichole', 'Bartoletti', 'p.carranza@pigeonpost.au', 'Cariño', 'S Chestnut Street 247', '1980/06/03', 77183.34, 78, 'XLF57517');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1517, 'Jorge', 'Guajardo', 'r.denijs@mailcanyon.tv', 'Salas Bajas', 'Cormier Crescent 301', '1954/06/19', 91615.05, 41, 'RVB26029');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1518, 'Nina', 'Hartman', 'x.delgadillo@mailharbor.de', 'Sestao', 'Senda Arturo Osorio Escamilla 241', '2000/02/24', 18010.45, 23, 'PHZ41390');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1519, 'Hailey', 'Gurule', 'y.buckridge@sendwise.com.au', 'Wijnegem', 'Schroeder Way 219', '1960/10/09', 68221.86, 92, 'VTA95166');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1520, 'Lois', 'Zaragoza', 'z.reichert@box.quillpost.se', 'Pueblo Nuevo', 'Rampa Alejandra Palacios Serrano 369', '1986/07/24', 28132.99, 98, 'YAM39393');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1521, 'Jeffrey', 'Pagan', 'n.crespo@mailnest.com.au', 'Hope Vale', 'Zum Claashäuschen 205', '1998/05/24', 96722.23, 16, 'EQA52205');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1522, 'Scott', 'Dekker', 'c.dare@letterbay.com.mx', 'Simpson', 'Simonweg 230', '1999/01/21', 75689.26, 35, 'CBQ36534');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1523, 'Tycho', 'Wyman', 'h.halvorson@quillpost.mn', 'Holly Springs', 'Extrarradio Marta 257', '1995/08/06', 1192.01, 72, 'HAS27368');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1524, 'Carla', 'Roybal', 'b.villarreal@mail.kestrel.cz', 'Wertheim', 'Camino Rosa 49', '1990/05/28', 82490.99, 69, 'UWA72131');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1525, 'Kayli', 'Medina', 'o.valdivia@sendwise.ru', 'Shallowater', 'Laurel Close 21', '1952/09/08', 59547.46, 99, 'FRJ84743');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1526, 'Zeyd', 'de Jong', 'p.poels@dropletter.co.uk', 'Kirkville', 'Voie Taïna 384', '1975/12/06', 35872.91, 90, 'HMY77364');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1527, 'Mike', 'Vandenberghe', 'q.terry@owlpost.se', 'Montlivault', 'Chemin au Beurre 197', '2000/12/13', 20176.07, 44, 'YHU17617');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1528, 'Juan', 'Mora', 'u.madera@postbox.tv', 'Mortrée', 'Reusrather Str. 481', '1954/03/27', 81604.9, 4, 'ALI16793');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1529, 'Brittany', 'Lozano', 'm.gracia@postbox.com.sg', 'Anthy-sur-Léman', 'Weyerweg 97', '1989/02/06', 18629.97, 4, 'PGV17894');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1530, 'Lux', 'Mulder', 'j.torp@mailvale.info', 'Kirchlauter', 'Am Weidenbusch 290', '1971/05/23', 92866.53, 99, 'DJN27249');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1531, 'Mia', 'Prosacco', 'a.arriaga@letterloft.br', 'Wilsum', 'Quai Bonnet 366', '1997/03/29', 61381.73, 66, 'IPU92898');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1532, 'Loek', 'Quezada', 'l.pagac@web.postbox.net', 'Merville-Franceville-Plage', 'Poblado Ángel 135', '1992/08/21', 28284.22, 16, 'CBX68581');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1533, 'Hillard', 'Ojeda', 'd.ward@postbox.hu', 'Artesa de Segre', 'River Street 354', '1986/04/23', 96642.78, 61, 'BTS47816');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1534, 'Fernando', 'O''Hara', 'n.bustos@box.quillpost.gr', 'Culmore', 'Vía Esteban 41', '1973/08/11', 69030.87, 30, 'OFG26120');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1535, 'Price', 'Marroquín', 'u.kris@mailbrook.co.kr', 'Port Byron', 'Boulevard Charlemagne 149', '1983/01/16', 66244.21, 21, 'HQK55582');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1536, 'Columbus', 'Gulgowski', 'y.dijkstra@box.quillpost.co.za', 'Nettleton', 'Dillinger Str. 220', '1963/01/03', 29987.88, 35, 'OOY20471');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1537, 'Jay', 'Adorno', 's.rietman@mail.kestrel.mn', 'Enchanted Hills', 'Mount Street 260', '1960/06/02', 39580.18, 38, 'CKI94241');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1538, 'Abbigail', 'Moya', 'l.carrasco@postbox.com', 'Santa Magdalena de Pulpis', 'Allée de Solférino 206', '1956/10/28', 64969.86, 31, 'GVY20244');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1539, 'Herman', 'Bosch', 'y.lucero@postridge.ch', 'Merewether Heights', 'Urbanización María José 463', '1973/08/14', 25613.76, 37, 'WBF77696');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1540, 'Yfke', 'Estévez', 'i.schimmel@mailbeam.mn', 'Crystal', 'van Dongenplantsoen 155', '1952/01/14', 40011.67, 28, 'QZQ19126');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1541, 'Bettie', 'Amaya', 'g.waelchi@mail.kestrel.net', 'Hinesburg', 'Union Avenue 298', '1991/06/22', 68945.29, 53, 'WYP64889');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1542, 'Kadin', 'Bosman', 'l.teran@postfield.co.za', 'West Burlington', 'Miguelplantsoen 295', '1975/10/26', 99718.1, 44, 'UDN77435');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1543, 'Colby', 'Suárez', 'l.kiehn@pigeonpost.ru', 'Cleethorpes', 'Lado Leonor 223', '1983/05/31', 23943.2, 7, 'JNB55715');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1544, 'Hugh', 'Gleason', 'f.harber@dropletter.jp', 'Palama', 'Walsh Drive 37', '1978/03/24', 2675.85, 18, 'JEP67506');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1545, 'Boas', 'Spinka', 'e.mccullough@courierly.in', 'Alby-sur-Chéran', 'Lewisstraat 431', '1981/12/06', 16937.47, 99, 'EGJ92059');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1546, 'Essie', 'Murray', 'd.veum@stampline.hu', 'Elmhurst', 'Vandeveldelaan 234', '1980/06/06', 53928.32, 27, 'LSQ73684');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1547, 'Carolina', 'Nijland', 'x.villagomez@postbox.co.za', 'Lake Worth', 'van der Veldenweg 312', '1952/07/15', 81475.39, 3, 'DDJ09345');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1548, 'Zula', 'Velásquez', 'h.auer@sendwise.ch', 'Dettighofen', 'Lincoln Parade 110', '1974/05/21', 99512.57, 3, 'ORI62569');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1549, 'Nicole', 'Muller', 'n.tejeda@letterloft.se', 'Diksmuide', 'Am Weingarten 78', '1975/03/13', 77639.93, 62, 'KBT45883');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1550, 'Sierra', 'Beltrán', 't.esquibel@swiftmail.com.br', 'New Territory', 'Decosterstraat 329', '1966/01/21', 17058.97, 70, 'GPC93634');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1551, 'Jamal', 'Franey', 'u.collado@postbox.hr', 'Altkirchen', 'Warredreef 46', '1953/04/18', 97430.68, 100, 'OHQ06256');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1552, 'Youssef', 'Escobedo', 'o.tafoya@sendpoint.tk', 'Fonda', 'Mettlacher Str. 234', '1994/02/12', 86453.37, 72, 'RHT81548');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1553, 'Derick', 'Corona', 'q.ruecker@mailcanyon.com.ar', 'Hubbard', 'Vivianplantsoen 74', '1970/02/03', 43207.11, 34, 'LUV74514');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1554, 'Sergio', 'McGlynn', 'u.oquendo@maildock.se', 'Zugarramurdi', 'Yanapark 235', '1956/02/24', 28561.62, 18, 'UAE51230');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1555, 'Daryl', 'Steuber', 'b.maas@mailtrail.ru', 'Alcalá de la Vega', 'O''Conner Avenue 150', '2004/09/01', 96194.51, 92, 'AEA07140');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1556, 'Mohammad', 'Schroeder', 'b.santillan@pigeonpost.cl', 'Little Valley', 'Riley Parkway 354', '1970/05/05', 45016.75, 28, 'SQM46277');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1557, 'Lisa', 'Alonso', 'j.bijl@postlane.hu', 'Breda', 'E 5th Street 145', '1959/05/19', 55052.28, 40, 'QAW56902');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1558, 'Vivien', 'Bogan', 'h.fadel@postridge.com.ar', 'Meadowood', 'Finngracht 427', '1984/09/15', 21068.52, 86, 'GWF97122');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1559, 'Dylano', 'Tromp', 'm.bogan@dropletter.gr', 'Nebraska City', 'Evastraat 219', '1998/10/24', 69504.84, 13, 'USP35425');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1560, 'Juwan', 'Waelchi', 'z.segovia@postbox.gr', 'Moscardón', 'Chemin Kerluke 466', '1977/10/11', 22495.59, 2, 'EEI92476');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1561, 'Lenny', 'Serrato', 's.dicki@mailvale.com.sg', 'Pfaffing', 'Femlaan 377', '1968/03/28', 42034.96, 51, 'TGU20702');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1562, 'Dolores', 'Pulido', 'j.king@mailvale.cz', 'Hodenhagen', 'Parvis Daniel 168', '1966/10/18', 66580.09, 78, 'HOX48255');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1563, 'Lessie', 'Trantow', 'z.legros@maildock.gr', 'Saint-Léger-des-Bois', 'Karl-Wichmann-Str. 193', '1963/07/26', 20639.66, 50, 'BAT16037');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1564, 'Lafayette', 'Lemus', 'k.beltran@parcelnet.co.uk', 'Sheffield', 'van de Brinkgracht 90', '1991/06/12', 76144.71, 77, 'DNU03781');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1565, 'Josiah', 'Ávila', 'b.tapia@postbox.tk', 'West and East Lealman', 'Castle Close 179', '1980/10/15', 67648.51, 5, 'VQS76659');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1566, 'Tatyana', 'Ritchie', 'p.salas@mailmeadow.in', 'Urbana', 'Ulrichstr. 476', '1961/01/10', 16652.38, 8, 'ZTX77453');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1567, 'Esma', 'Miramontes', 'j.pfeffer@postbox.fr', 'Abertridwr', 'Glorieta Irene Chacón Maya 321', '1988/12/11', 8604.52, 71, 'TEW00834');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1568, 'Misty', 'Cardona', 'o.stamm@mailpier.hr', 'Belle Fourche', 'Galerie Corwin 237', '1981/03/06', 14368.32, 3, 'ZLL86769');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1569, 'Otto', 'Solorio', 'w.mora@postridge.se', 'Hyon', 'Allée Joubert 258', '1978/07/29', 71207.53, 25, 'FSH79580');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1570, 'Cameron', 'Anguiano', 'l.sanford@parcelnet.in', 'Gouzeaucourt', 'Municipio Concepción 95', '1984/01/26', 51584.66, 17, 'VYB13439');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1571, 'Edith', 'Borrego', 'm.sisneros@swiftmail.com.ar', 'Lake Forest Park', 'Gielenstraat 132', '1985/08/27', 91320, 35, 'PYO26582');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1572, 'Maica', 'Bonilla', 'f.johnston@mailtrail.au', 'Barracks Row', 'S Main Avenue 376', '1950/02/08', 46907.56, 17, 'NHK07596');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1573, 'Sofie', 'Aragón', 't.bernhard@mailfront.de', 'Fère-Champenoise', 'Allée du Chasseur 84', '1979/01/27', 13035.43, 37, 'JXF22501');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1574, 'Alexandro', 'Stamm', 's.velasco@mailharbor.com.au', 'Großbothen', 'van der Lindengracht 463', '1993/02/21', 17606.82, 92, 'PBB59129');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1575, 'Toon', 'Aragón', 'u.skiles@postbox.com', 'Scott', 'Vía Marco Antonio 406', '2003/07/26', 66809.2, 16, 'XLD25254');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1576, 'Raquel', 'Zamora', 'k.bins@postbox.ru', 'Belley', 'de Boerstraat 404', '1973/03/04', 21027.98, 60, 'SWS01722');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1577, 'Lyla', 'Kok', 'i.schaefer@mailcrate.is', 'Chazelles-sur-Lyon', 'James Place 360', '1962/03/09', 19651.92, 92, 'ZJO01597');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1578, 'Madie', 'Aguayo', 'b.ceja@mailbrook.info', 'Plou', 'Albrecht-Haushofer-Str. 180', '1980/07/13', 77066.94, 86, 'ILR83852');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1579, 'Joya', 'Armas', 's.aponte@web.postbox.au', 'Rosebery', 'Aiméedijk 137', '1990/03/28', 22385.29, 19, 'PVB49307');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1580, 'Martine', 'Espinoza', 'l.delarosa@mailfront.co.jp', 'Waterloo', 'Barn Close 118', '1955/08/12', 71707.04, 100, 'XCU32320');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1581, 'Natalie', 'Curiel', 'j.dooley@notewire.co.za', 'Cereceda de la Sierra', 'Rheinstr. 490', '1964/10/01', 23960.49, 81, 'VQH71905');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1582, 'Freek', 'Tafoya', 'i.anaya@maildock.au', 'Le Creusot', 'Parvis des Brasseurs 477', '1956/01/23', 45618.73, 33, 'GFJ86593');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1583, 'Landen', 'Olson', 'g.vanderhorst@postlane.co.uk', 'Penparcau', 'Sofia Terrace 7', '1997/05/30', 75838.98, 1, 'GYM49983');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1584, 'Donavon', 'Chapa', 't.denijs@inkpost.tv', 'Almensilla', 'Rue de Nesle 177', '1951/06/25', 59821.62, 46, 'KPX64643');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1585, 'Damien', 'Murphy', 'g.ullrich@mailbeam.com.au', 'Piney Point Village', 'Boulevard Abd 51', '1951/01/11', 11435.9, 55, 'PJU25053');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1586, 'Judge', 'Tillman', 'z.dibbert@swiftmail.info', 'Montrevault', 'Norahlaan 187', '1985/08/16', 42409.1, 74, 'QEP72523');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1587, 'Silas', 'Prohaska', 'e.zemlak@mailcanyon.org', 'Villaescusa la Sombría', 'Boulevard Dufour 352', '1995/06/30', 15625.96, 88, 'UBM75637');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1588, 'Haylie', 'Longoria', 'b.colon@notewire.net', 'Emmelsbüll-Horsbüll', 'S West Street 76', '1978/02/14', 20335.49, 70, 'UMQ77617');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1589, 'Simon', 'Carbajal', 'q.merino@mailwharf.in', 'Tordera', 'Amberlaan 257', '1963/03/21', 64311.74, 45, 'BWA38609');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1590, 'Arely', 'Prinsen', 'p.camarillo@mail.kestrel.au', 'Courpalay', 'Rincón Daniel Godoy Enríquez 210', '2005/08/30', 29265.61, 66, 'YKJ07304');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1591, 'Minnie', 'Erdman', 's.meraz@postfield.de', 'Kortemark', 'Am Sonnenhang 132', '1968/02/03', 52054.55, 96, 'QMR25254');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1592, 'Kylee', 'Weimann', 'y.castillo@courierly.co.uk', 'Kirchlengern', 'Emilelaan 114', '1998/09/13', 4486.89, 24, 'OZF27924');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1593, 'Leola', 'Polanco', 'o.shanahan@mailvale.net', 'Jouarre', 'Michielslaan 429', '1991/12/09', 1767.84, 79, 'SXH70361');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1594, 'Kayla', 'Baeza', 'j.nicolas@inboxhaven.com.br', 'Valles de Palenzuela', 'Kenjigracht 484', '1973/09/02', 56883.99, 9, 'OAN10519');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1595, 'Sharon', 'Rodriguez', 's.negron@mailcrate.tv', 'Dianella', 'Talstr. 399', '1950/06/22', 53473.04, 44, 'OLP75439');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1596, 'Bobby', 'Argüello', 'f.calderon@postcove.cl', 'Riedlingen', 'Finnpark 360', '1960/09/03', 22975.91, 59, 'EEB30172');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1597, 'Isadore', 'Smitham', 'e.gomez@postwave.info', 'Hutto', 'Mauricelaan 467', '1958/09/29', 30117.87, 2, 'AMM30513');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1598, 'Dominique', 'Swift', 'k.scholten@inkpost.com.ar', 'Clive', 'Quai Daouda 453', '1962/09/13', 6015.61, 62, 'USK90912');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1599, 'Jefferey', 'DuBuque', 'j.almonte@letterloft.gr', 'Drexel Heights', 'Avenue du Havre 266', '1956/02/06', 95457.29, 82, 'ONB20625');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1600, 'Shyann', 'Benavides', 'j.cabrera@mailmeadow.co.kr', 'Hopewell', 'Quai du Bac 127', '2002/04/23', 90152.11, 45, 'CQD33890');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1601, 'Concepción', 'Braun', 'z.veliz@mailridge.tv', 'Villafamés', 'Parvis Wael 316', '1978/08/15', 79996.75, 94, 'EFN44123');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1602, 'Johnny', 'Wisozk', 'e.feest@mailfront.com', 'Hohndorf', 'Parvis Leroy 38', '1975/11/09', 35655.05, 60, 'VPZ56776');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1603, 'Anibal', 'Becker', 'l.vanleeuwen@mailcanyon.com.br', 'Erkenbrechtsweiler', 'Jonasweg 375', '1959/02/07', -1.84, 1, 'ZMT18411');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1604, 'Ann', 'Ortega', 'a.jenkins@web.postbox.co.uk', 'Mühlau', 'Bielertstr. 434', '1987/03/06', 66201.91, 87, 'MEM32276');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1605, 'Saar', 'Zamudio', 'k.villa@mailridge.is', 'Pigeon Forge', 'N 5th Street 433', '1950/06/24', 52548.2, 89, 'ALW72149');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1606, 'Benjamín', 'Okuneva', 'c.garica@quillpost.se', 'Ebringen', 'Victordijk 102', '1984/10/20', 21227.5, 35, 'RVR27086');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1607, 'Pippa', 'Méndez', 'v.ritsma@mailgrove.com', 'Pompano Beach', 'Ronda Soledad Cervantes Núñez 369', '1988/10/18', 86689.13, 56, 'GXN76384');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1608, 'Gigi', 'Saiz', 'l.damore@mailridge.mn', 'Henderson', 'Jettelaan 479', '1990/08/27', 4336.18, 49, 'LLN97752');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1609, 'Marcelino', 'Luevano', 'c.salinas@postridge.ru', 'Belmonte', 'Zoe Mews 261', '1987/08/30', 65612.23, 94, 'BMY73305');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1610, 'Daniel', 'Weber', 't.jaquez@dropletter.ru', 'West Horsley', 'Sophie Terrace 420', '1968/04/02', 2776.36, 33, 'DHJ64489');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1611, 'Iris', 'Schroeder', 'w.calvillo@sendpoint.ru', 'Granville', 'Janssensdreef 356', '2000/03/07', 4913.63, 86, 'XAX65411');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1612, 'Diana', 'Oberbrunner', 'u.polanco@mailcrate.hr', 'Leonberg', 'Morissette Place 110', '2002/06/02', 93977.71, 66, 'QTR29744');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1613, 'Melvin', 'Ocasio', 'o.gil@courierly.jp', 'Maugansville', 'Arroyo Caridad 192', '1952/06/09', 93912.66, 7, 'KSM79899');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1614, 'Dedric', 'Alcaraz', 'p.dickens@mailharbor.au', 'Eisleben Lutherstadt', 'Ramal Sergi 150', '1950/06/24', 27150.67, 34, 'PIE91002');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1615, 'Cory', 'Grijalva', 'y.fernandez@stampline.is', 'Puckapunyal', 'Masía Sonia Carrión Valladares 380', '1968/06/05', 91032.69, 30, 'OCN90262');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1616, 'Camryn', 'Alcalá', 't.hartman@mailvale.se', 'Nersac', 'Hills Way 286', '1964/12/16', 98948.67, 66, 'LON75054');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1617, 'Kayla', 'Navarro', 'j.bartoletti@owlpost.hr', 'Pflugerville', 'Solar Josefina Rascón Armijo 40', '1998/07/07', 13244.54, 37, 'QZB27151');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1618, 'Carla', 'Hackett', 'd.miramontes@swiftmail.info', 'Curry Rivel', 'Diegostraat 300', '1983/10/20', 91192.64, 72, 'EHT06593');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1619, 'Febe', 'McGlynn', 'u.gusikowski@letterbay.com.au', 'Tumble', 'Chemin Lynn 392', '1983/05/23', 99572.34, 44, 'VMN52392');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1620, 'Darryl', 'Verduzco', 'v.pagan@postfield.mn', 'Burgsinn', 'Elagracht 55', '1980/01/23', 7658.16, 93, 'WLQ14163');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1621, 'Wannes', 'Hauck', 's.gielen@letterhub.au', 'Bellows Falls', 'Marijndijk 7', '1993/07/09', 48661.8, 21, 'UJP86518');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1622, 'Johan', 'Michiels', 'n.bashirian@quillpost.tv', 'Freila', 'Chemin du Commerce 196', '1963/02/07', 84925.13, 51, 'LLU09726');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1623, 'Meghan', 'Rentería', 'y.predovic@swiftmail.nl', 'Eimeldingen', 'Barranco Roberto 214', '1952/02/07', 55411.17, 27, 'EAC04920');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1624, 'Gerda', 'Torphy', 'x.prinsen@postlane.com.br', 'Seminole', 'Colonia Beatriz Juárez Alcántar 14', '1955/04/27', 77289.73, 16, 'LLQ07233');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1625, 'Earnestine', 'Kub', 'y.madrid@dropletter.se', 'Dom-le-Mesnil', 'Gleason Square 155', '2005/07/07', 10664.56, 45, 'JYP90910');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1626, 'Bibi', 'Huisman', 'x.aufderhar@postlane.jp', 'Faramontanos de Tábara', 'Drève Dyna 452', '2000/04/26', 37739.18, 64, 'NNG81320');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1627, 'Fabiënne', 'Hamill', 'h.brito@notewire.hu', 'Franklinville', 'Ahrstr. 11', '1973/04/11', 95967.82, 31, 'YVU21664');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1628, 'Webster', 'Schuppe', 'o.blanda@mailcanyon.jp', 'Talayuelas', 'Solar María José 284', '1978/08/21', 69988.78, 57, 'BBV16286');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1629, 'Felipe', 'Runolfsdottir', 'u.corona@mailvale.se', 'Marroquina', 'Porte des Foulons 370', '2005/06/29', 46386.82, 61, 'BIS15260');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1630, 'Mila', 'Serrato', 'y.vigil@stampline.br', 'Sunray', 'Kayla Parkway 438', '1958/12/08', 61581.5, 15, 'ZID86464');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1631, 'Roan', 'Barajas', 'k.nieves@pigeonpost.info', 'Graceville', 'Quai de Solférino 261', '1983/10/23', 10388.42, 87, 'ICY13161');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1632, 'Issac', 'Márquez', 'p.cuellar@mailpier.co.za', 'Castrobol', 'van der Laangracht 479', '1964/09/18', 4050.16, 5, 'DSQ74611');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1633, 'Everette', 'Ávalos', 'z.valverde@postfield.co.uk', 'Igon', 'Lachlan Loop 336', '1961/11/15', 77783.8, 4, 'YPF39500');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1634, 'Dandre', 'Berríos', 'e.stark@inkpost.info', 'Viereck', 'Maxlaan 250', '1996/07/01', 92141.96, 32, 'TQQ95644');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1635, 'Neal', 'Lozano', 'y.marquez@mailfront.br', 'Weldon', 'Stokes Pass 218', '1965/04/10', 91734.22, 18, 'FOH07952');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1636, 'Conchita', 'Briseño', 'l.abbott@quillpost.se', 'Segura de la Sierra', 'Impasse Oberkampf 168', '1973/07/24', 97105.65, 36, 'KRY64789');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1637, 'Dejah', 'Brown', 'n.montemayor@postlane.de', 'Chauvigny', 'Hanneplein 498', '1991/01/02', 47819.53, 18, 'FRI01494');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1638, 'Nathen', 'Davis', 'n.deboer@mailharbor.tv', 'La Gleize', 'Barton Road 177', '1987/02/08', 34041.08, 93, 'BSS63089');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1639, 'Eefje', 'Harris', 'e.dach@swiftmail.au', 'Casasimarro', 'van der Veldenplantsoen 389', '1982/06/02', 70168.93, 62, 'CIF06808');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1640, 'Kay', 'Cavazos', 'q.bermudez@postfield.com.au', 'Alicún de Ortega', 'Thomas Junction 352', '1968/12/27', 2311.38, 30, 'VKR48673');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1641, 'Joël', 'Parisian', 'i.balistreri@mailridge.co.kr', 'Noraville', 'Heidi Lane 37', '2003/09/02', 65654.35, 64, 'HHS20732');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1642, 'Ilene', 'Brown', 's.hilpert@mailtrail.gr', 'Villiers-Saint-Georges', 'Ayaplantsoen 170', '1951/11/28', 7017.55, 39, 'KCO51853');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1643, 'Maymie', 'Jáquez', 'l.jaquez@owlpost.ch', 'Elma', 'Reilly Boulevard 494', '1997/09/04', 66146.33, 89, 'FOI90939');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1644, 'Juanita', 'Hackett', 'c.thompson@courierly.com', 'San Augustine', 'Cemetery Road 426', '1969/02/11', 64535.5, 95, 'PPC79142');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1645, 'Larry', 'Bernhard', 'm.hauck@mailbeam.hr', 'Hughesville', 'Riera Marco Antonio Olivares Delrío 335', '1967/07/29', 46832.36, 50, 'NLZ26418');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1646, 'Jenna', 'Hinojosa', 'p.cornejo@mailfront.com.ar', 'Middle Ridge', 'Rue du papier plié 313', '1985/08/13', 87115.74, 94, 'LGX01025');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1647, 'Casimer', 'Holguín', 'm.shields@mailbrook.org', 'Three Rivers', 'W 1st Street 442', '1965/08/30', 28597.75, 19, 'FES69199');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1648, 'Mia', 'Zepeda', 'v.vazquez@mailspring.se', 'Silverton', 'Jardin Hoeger 153', '1972/11/12', 51545.46, 78, 'CRH46868');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1649, 'Fernando', 'Jiménez', 't.martinez@mailcrate.gr', 'Greentown', 'Vandenbroeckdreef 442', '2001/11/10', 60468.98, 40, 'KHZ98176');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1650, 'Mya', 'Caraballo', 'v.kuijpers@stampline.nl', 'Lo Pagán', 'Stanton Hill 289', '1958/12/28', 47873.15, 86, 'YEO99969');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1651, 'Karolann', 'Marquardt', 'y.padron@letterhub.mn', 'Palma de Gandía', 'Chelsea Plaza 296', '1983/08/31', 82119.55, 44, 'HKR04994');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1652, 'Jarvis', 'Jast', 'c.hamill@letterbay.hu', 'Malua Bay', 'Valley Road 130', '1998/06/20', 6195.69, 91, 'UMP47258');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1653, 'Tomas', 'Melgar', 'a.pina@mail.kestrel.tk', 'Calvisson', 'Fürstenbergplatz 50', '1967/08/07', 70438.38, 79, 'JRJ94521');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1654, 'Luis', 'Molina', 'a.ontiveros@relaybox.co.kr', 'Konradshöhe', 'Muhammadlaan 351', '2005/05/06', 10507.98, 63, 'TGV64152');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1655, 'Jovany', 'Zamudio', 'v.vandevelden@mailmeadow.ru', 'Cabezabellosa', 'Glorieta Alejandro 241', '1994/02/27', 66160.63, 40, 'BRV52749');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1656, 'Leah', 'de Corte', 'c.schiller@mailcanyon.ch', 'Weichs', 'Hallesche Str. 256', '1953/12/12', 88615.04, 24, 'DAE45551');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1657, 'Noud', 'de Haan', 't.waters@relaybox.br', 'Dombühl', 'Nandlaan 458', '1954/04/13', 80561.06, 9, 'QXY98897');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1658, 'Will', 'Boehm', 'k.zijlstra@letterhub.org', 'Portsmouth Heights', 'Charlie Avenue 288', '1999/01/22', 84106.6, 14, 'TVX77190');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1659, 'Lyla', 'Blom', 'w.gorczany@web.postbox.nl', 'Warga', 'Glebe Close 57', '1991/04/17', 84209.92, 95, 'LBU28183');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1660, 'Jordi', 'Barrientos', 'f.vigil@maildock.to', 'Großschönau', 'Aiméedijk 203', '1955/08/25', 14394.23, 67, 'OEF91825');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1661, 'Fredrick', 'Cummerata', 'j.arce@stampline.br', 'Treignac', 'Quai du roi 41', '1982/05/06', 77791.28, 89, 'KLE75505');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1662, 'Leann', 'Dooley', 'e.duarte@mailcrate.ch', 'Volksdorf', 'Water Street 395', '1986/01/20', 5810.97, 86, 'RWL17832');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1663, 'Vere', 'Nienow', 'c.leffler@postridge.com.ar', 'Blainville-sur-Orne', 'Goossensweg 84', '2003/05/25', 42983.9, 19, 'THM57368');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1664, 'Lora', 'Tello', 'n.orellana@pigeonpost.is', 'Pasatiempo', 'Oskar-Schlemmer-Str. 383', '1974/09/15', 7773.42, 30, 'MFN12328');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1665, 'Landen', 'Douglas', 's.degroot@pigeonpost.co.kr', 'Fontaine-le-Bourg', 'Cornelisdijk 220', '1985/08/22', 76404.59, 14, 'MMQ45868');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1666, 'Jane', 'Feliciano', 'x.briones@owlpost.hr', 'La Puebla de Montalbán', 'Rheinallee 445', '1998/04/23', 94006.33, 4, 'FUU47543');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1667, 'Cecil', 'Purdy', 'b.espinosadelosmonteros@swiftmail.co.uk', 'Fareham', 'Siebestraat 190', '1963/06/25', -385.92, 70, 'LBR26466');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1668, 'Sasha', 'Verduzco', 'g.anguiano@letterbay.br', 'Aldridge', 'Nikkiepark 419', '1987/07/27', 37829.7, 58, 'AUY40646');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1669, 'Fenna', 'Marvin', 'o.rosenbaum@lettercloud.mn', 'Copeland', 'Brahmsweg 431', '1961/12/17', 61185.36, 31, 'MVH63031');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1670, 'Pilar', 'Koss', 'b.prinsen@letterloft.is', 'Villar del Infantado', 'Urbanización Rosario 153', '1980/05/13', 80508.47, 88, 'VZP59154');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1671, 'Arianna', 'Rolfson', 'm.vanegas@mailwharf.co.jp', 'Auxi-le-Château', 'Yanastraat 243', '1971/09/27', 3834.52, 66, 'EBF03824');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1672, 'Lawrence', 'Medrano', 'e.acevedo@postwave.hu', 'Montbeton', 'Xanderdreef 111', '1958/06/27', 64664.54, 51, 'DGU51650');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1673, 'Nedra', 'Guerrero', 'w.spencer@notewire.tv', 'Cilleros de la Bastida', 'Green Street 92', '1955/07/10', 31614.2, 61, 'PJE61106');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1674, 'Rosario', 'Ward', 'k.gil@mailtrail.com.br', 'Asseln', 'Verhoevenstraat 145', '1995/10/23', 63751.43, 75, 'SPE82485');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1675, 'Roosevelt', 'Stroman', 'o.aragon@pigeonpost.ch', 'Bokel', 'Juulstraat 80', '1998/01/14', 41169.32, 10, 'SLV87522');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1676, 'Cathrine', 'Rutherford', 'b.cole@inboxly.ch', 'Hopel', 'Rampa Elvira 406', '1990/01/06', 83591.35, 85, 'PSF64335');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1677, 'Melody', 'Soto', 'm.herrera@postbox.ru', 'Tilbury', 'Danilodijk 71', '1983/06/21', 46055.55, 17, 'QYP87666');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1678, 'Nola', 'Solorio', 'i.morales@sendpoint.nl', 'Poway', 'Barrio Sancho 431', '1985/10/15', 47974.85, 33, 'TGY07386');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1679, 'Gust', 'Trujillo', 'm.waters@postbox.fr', 'Vinton', 'Douglas Track 470', '1976/06/04', 77120.11, 4, 'VOD33790');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1680, 'Itzel', 'Gálvez', 'e.crist@quillpost.se', 'Juziers', 'Johns Run 367', '1969/07/08', 68322.93, 28, 'RLS63043');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1681, 'Soledad', 'Salas', 'h.estevez@lettercloud.mn', 'Utting am Ammersee', 'Burgplatz 160', '1962/05/19', 63945.13, 21, 'XYS51127');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1682, 'Abelardo', 'Rutherford', 'm.robel@mailorbit.com.au', 'Aranda de Moncayo', 'Martin Court 370', '1975/07/02', 88411.6, 84, 'MOV79811');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1683, 'Lowie', 'Reichert', 'u.ramirez@maildock.cz', 'Melton Mowbray', 'Parc Coppens 91', '1955/08/20', 353.54, 70, 'JSK62795');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1684, 'Ayden', 'Negrón', 'q.berrios@mailcrate.it', 'Raoul', 'Matilda Run 142', '1999/08/27', 15159.02, 61, 'HRQ94713');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1685, 'Vivianne', 'Satterfield', 'v.ornelas@mail.kestrel.nl', 'Retuerta de Bullaque', 'Rheindorfer Str. 37', '1970/10/06', 90977.44, 25, 'DYA28312');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1686, 'Fletcher', 'Schulist', 'c.caraballo@postbox.co.kr', 'Yowie Bay', 'Galerie Blanche 140', '2000/09/13', 32475.14, 22, 'YBW65537');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1687, 'Sharon', 'van Beek', 'y.valencia@mailpier.co.kr', 'Otley', 'Noahstraat 492', '1969/07/28', 70888.86, 69, 'ZVW85527');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1688, 'Adelle', 'Tamayo', 'v.valverde@mailmeadow.net', 'Faulx-Les Tombes', 'Cronin Mews 430', '1988/11/22', 88173.77, 93, 'YHM55085');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1689, 'Mavis', 'Rosario', 'u.tellez@notewire.it', 'Abanilla', 'Aalbersstraat 239', '1951/07/21', 21293.26, 28, 'MNO17240');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1690, 'Marques', 'Quezada', 'j.carrillo@box.quillpost.hu', 'Bassillac', 'Mackenzie Grove 206', '1978/03/15', 68947.17, 30, 'TSL25306');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1691, 'Gino', 'Guerra', 'o.mayer@letterhub.gr', 'Hatzenbühl', 'Kelly Grove 64', '1963/10/29', 55285.29, 19, 'GAE08557');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1692, 'Romy', 'de Wit', 'y.mejia@mailwharf.co.za', 'Halver', 'Robinpark 455', '1970/01/06', 57403.21, 86, 'NOI35522');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1693, 'Misael', 'Peeters', 'e.hickle@mailmeadow.cz', 'Albero Bajo', 'Old Road 131', '1974/08/12', 85667.19, 97, 'KXQ88219');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1694, 'Veda', 'Gaytán', 'c.oosterhuis@relaybox.net', 'Royersford', 'Urbanización Silvia Centeno Godoy 290', '1968/05/12', 65164.98, 98, 'XQT75181');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1695, 'Davonte', 'Bergstrom', 'b.boehm@mailmeadow.tv', 'Cobbs Creek', 'Charlottepark 11', '2002/03/02', 78829.63, 14, 'NLS60142');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1696, 'Nikodem', 'Cortéz', 'k.mayert@maildock.ru', 'Stöckse', 'Riera Teresa 430', '1970/08/05', 50032.84, 66, 'JQL63189');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1697, 'Savanna', 'Arreola', 'b.cervantez@postwave.com.br', 'Pastoriza', 'Groothuizenstraat 372', '1995/03/29', 87695.09, 81, 'ROA02426');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1698, 'Winona', 'Garza', 'w.dekoning@mailridge.com.au', 'Campsie', 'Meadow View 339', '1989/08/08', 15209.08, 47, 'TWK59793');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1699, 'Rasheed', 'Gielen', 'y.hodkiewicz@mailbeam.info', 'Mandayona', 'Allée Delesseux 316', '1969/01/14', 63723.7, 41, 'XXJ39594');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1700, 'Raff', 'Breitenberg', 'e.effertz@mail.kestrel.se', 'Don Benito', 'Puerta Caridad Vigil Gallegos 27', '1995/07/07', 89585.03, 50, 'DOP41789');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1701, 'Maud', 'Montemayor', 'u.gastelum@dropletter.com.ar', 'Wetumka', 'Im Rosengarten 385', '2004/08/30', 53981.62, 38, 'DAO34963');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1702, 'Rover', 'van der Heyden', 'r.carranza@mailpier.it', 'Mayalde', 'Ashleylaan 495', '2000/11/23', 84090.63, 42, 'ZXR95165');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1703, 'Leonard', 'Narváez', 'i.swaniawski@mailridge.co.kr', 'Gullegem', 'Rampa Raúl Rolón Garza 209', '2000/01/27', 76271.87, 3, 'DNN75457');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1704, 'Russ', 'Hermans', 'i.effertz@postfield.co.jp', 'Southwick', 'Unter dem Schildchen 348', '1953/06/17', 39106.57, 57, 'TOL48972');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1705, 'Malou', 'Will', 'q.bradtke@maildock.co.jp', 'Gorbio', 'Elinedreef 326', '1956/07/14', 76327.73, 43, 'YLN38756');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1706, 'Lola', 'Koss', 'h.veum@postbox.tv', 'Chaddesden', 'Kuypersweg 59', '1996/04/08', 45938.93, 12, 'PPB84563');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1707, 'Roosevelt', 'Corral', 'i.carrera@notewire.jp', 'Carlisle', 'Arroyo Leticia Galván Orellana 140', '1960/07/28', 68068.56, 33, 'PMX99740');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1708, 'Leonie', 'Timmermans', 'm.huerta@parcelnet.de', 'Belconnen', 'Auf den Reien 391', '1975/06/07', 49356.2, 32, 'LDC52947');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1709, 'Marlie', 'Schaefer', 'y.santillan@postlane.hu', 'Marseille 12', 'White Lane 53', '1973/06/08', 52918.16, 17, 'EKA47025');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1710, 'Elmer', 'Arroyo', 's.cuellar@mailcanyon.nl', 'Mareuil', 'Place du Bac 468', '1987/04/23', 35188.97, 73, 'QPP70052');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1711, 'Emmie', 'Sedillo', 'o.reyes@postridge.cz', 'Southwater', 'Meikedijk 242', '1988/01/12', 21185.69, 16, 'DQR10071');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1712, 'Henry', 'Koss', 'c.ortiz@postcove.co.kr', 'Warrane', 'Voie Wunsch 18', '2005/03/22', 97992.02, 63, 'LKN40065');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1713, 'Sophia', 'Declercq', 'w.durgan@box.quillpost.co.uk', 'Pourrières', 'Claire Run 95', '1993/05/21', 35508.94, 40, 'AOO25552');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1714, 'Xavier', 'Casas', 'p.okeefe@postcove.co.za', 'Landmark', 'Joseph Island 256', '1985/08/25', 85768.91, 39, 'JGM73959');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1715, 'Cecil', 'Arellano', 'm.tafoya@maildock.com.au', 'Uder', 'Evie View Rd 306', '1970/08/11', 93360.27, 7, 'GIF89555');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1716, 'Alec', 'Griego', 'c.almonte@mailtrail.ru', 'Almuñécar', 'Linadreef 430', '2005/12/07', 33759.08, 99, 'FAX46160');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1717, 'Israel', 'Ward', 'p.ramirez@owlpost.com.au', 'Aywaille', 'Mount Pleasant 120', '1976/04/30', 71614.89, 69, 'OHH45685');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1718, 'Naomie', 'Veum', 's.schaden@postridge.com.au', 'Strathmerton', 'Am Kiesberg 26', '1985/06/26', 74287.53, 50, 'CEH93825');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1719, 'Fredy', 'Duarte', 'x.vandevelden@box.quillpost.com.mx', 'Adderbury', 'Polígono Norma Jáquez Marín 243', '1977/08/27', 56181.8, 47, 'QYF72461');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1720, 'Talon', 'Jurado', 'g.reyna@mailmeadow.in', 'Warminster', 'Alyssa Circuit 126', '1998/06/23', 24676.84, 71, 'ETD52882');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1721, 'Gerhard', 'Betancourt', 'y.abrego@letterbay.com.mx', 'Mascoutah', 'Heron Close 402', '1998/08/20', 46697.1, 62, 'VKR56489');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1722, 'Mazie', 'Meyer', 'i.gleichner@box.quillpost.com', 'Berala', 'Colonia Carla 421', '2002/01/21', 67221.84, 82, 'DZQ71279');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1723, 'Lize', 'O''Connell', 'l.acevedo@inkpost.net', 'Viernau', 'Bluebell Close 60', '1962/03/12', 46279.86, 87, 'MQI15247');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1724, 'Jay', 'Janssens', 'l.gulgowski@notewire.in', 'Agost', 'Barranco Luz 381', '1988/01/21', 97226.67, 9, 'SFH96007');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1725, 'Óscar', 'Gutmann', 'q.delagarza@quillpost.ch', 'Coonamble', 'Sam Plaza 293', '1955/08/10', 31350.48, 92, 'PWT27987');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1726, 'Bertrand', 'Munguía', 's.vandenbosch@letterbay.nl', 'Sulphur', 'van de Meerlaan 86', '1998/03/04', 62104.45, 71, 'RXJ42166');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1727, 'Dashawn', 'Schuster', 'x.ratke@sendpoint.co.kr', 'Sarrià', 'Nielsstraat 322', '1967/06/08', 3511.55, 3, 'HBQ21608');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1728, 'Keven', 'Arellano', 'l.ruecker@mailridge.co.za', 'Silberstedt', 'E 4th Street 208', '2002/09/10', 79539.34, 60, 'DNA31272');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1729, 'Joaquín', 'Nevárez', 'w.vanegas@postfield.gr', 'Selby-on-the-Bay', 'Okerstr. 192', '1991/12/25', 22491.2, 66, 'LLP41532');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1730, 'Duane', 'Alva', 'o.ondricka@mailmeadow.fr', 'Kingston', 'Lupinenweg 146', '1978/09/07', 31711.17, 32, 'WPH59673');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1731, 'Katherine', 'Sosa', 'r.dach@letterhub.it', 'Plouisy', 'Ravistraat 125', '1997/04/04', 18149, 14, 'TZX87727');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1732, 'Richmond', 'Kohler', 'y.quintana@mailvale.mn', 'Rabanales', 'Pipplantsoen 331', '1963/09/16', 49582.56, 8, 'OZZ16521');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1733, 'Nola', 'Meraz', 'r.trantow@pigeonpost.br', 'Saint-Julien-Chapteuil', 'Dylan Terrace 11', '1980/06/02', 88544.25, 46, 'RIV70753');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1734, 'Luciano', 'Vergara', 'j.garay@relaybox.au', 'Tionesta', 'County Road 167', '1973/01/02', 69248.48, 74, 'QUH45946');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1735, 'Maurice', 'Téllez', 'i.lozada@mailspring.se', 'Harnes', 'Avenue Lepic 65', '1998/09/25', 72066.9, 5, 'QDD10612');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1736, 'Barbara', 'Driessen', 'i.rivero@letterbay.au', 'Montfort-sur-Meu', 'Senda Víctor 151', '2004/03/23', 76348.43, 94, 'YVG14696');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1737, 'Otto', 'Zulauf', 'l.cortez@postbox.in', 'Althen-des-Paluds', 'Torrente Gabriel 142', '1952/01/06', 9630.87, 69, 'FBZ40729');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1738, 'Manu', 'Armenta', 'y.willems@mailmeadow.com.br', 'Chepachet', 'Zoëpark 128', '1961/08/08', 28541, 22, 'PVA02689');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1739, 'Cassandra', 'Kertzmann', 'w.acuna@postfield.co.za', 'Woolpit', 'Hauptstr. 202', '1956/08/08', 82929.96, 42, 'APB59055');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1740, 'Christiaan', 'Kautzer', 'a.mota@inkpost.com', 'Bressler', 'Avenue Joubert 218', '2003/09/04', 62040.99, 31, 'YVX82600');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1741, 'Rebekah', 'Saiz', 'g.gaona@notewire.mn', 'Germantown', 'Yassinedijk 434', '1966/10/15', 28756.13, 59, 'OYA52490');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1742, 'Anouar', 'Villalpando', 'v.bartell@mailfront.com.ar', 'Burgum', 'Passage des Saussaies 390', '1970/06/28', 73219.02, 34, 'COH94885');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1743, 'Phoebe', 'Bednar', 'i.jaimes@mailfront.co.za', 'Beignon', 'Daxdijk 35', '1987/10/16', 49380.44, 90, 'VVK09057');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1744, 'Julian', 'Schmeler', 'u.abbott@letterloft.gr', 'Schwelm', 'Lancaster Road 196', '1962/04/18', 89263.67, 27, 'UBH90792');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1745, 'Juan Ramón', 'Maes', 'j.gracia@lettercloud.com.au', 'Shoshone', 'Havelstr. 151', '1984/03/11', 87996.36, 54, 'SVS32608');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1746, 'Stephon', 'de Corte', 's.price@web.postbox.com', 'Carbajo', 'Jardin Green 163', '1997/09/30', 13906.01, 22, 'DAI27382');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1747, 'Obie', 'Montes', 'b.castro@mailbrook.com.sg', 'Queen Creek', 'Place du Chat-qui-Pêche 466', '1987/11/26', 95225.65, 37, 'BDP19546');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1748, 'Gilda', 'Dewilde', 'i.ocasio@letterbay.gr', 'Maartensdijk', 'Callum Crest 334', '1983/08/15', 61206.82, 1, 'JOL52132');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1749, 'Simeon', 'Feeney', 'r.orellana@box.quillpost.hu', 'Le Vigan', 'Abigail Drive 451', '1957/08/09', 74686.69, 20, 'CXZ39313');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1750, 'Emerson', 'Kessler', 'y.hickle@postbox.com.au', 'Wolfen', 'Alte Ziegelei 476', '1996/01/02', 59406.09, 67, 'GWL39861');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1751, 'Otto', 'Harris', 'j.barela@mailharbor.cz', 'Wasserburg am Inn', 'Grace Estate Dr 272', '2005/09/20', 8625.39, 8, 'RJV32495');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1752, 'Nestor', 'van Wijk', 'r.okon@mailtrail.fr', 'Saint-Sulpice-de-Cognac', 'Prolongación Victoria Espinosa de los Monteros Meza 434', '1976/12/31', 48835.21, 4, 'DYU21129');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1753, 'Frederik', 'Rascón', 'c.watsica@letterbay.com.br', 'Selah', 'Chapel Close 348', '1984/11/04', 67608.54, 69, 'OFP57860');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1754, 'Dewey', 'Berríos', 't.prosacco@mailbeam.jp', 'Helemano', 'Otto-Wels-Str. 147', '1966/12/10', 52891.54, 42, 'KJJ44389');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1755, 'Imani', 'Klein', 'r.kovacek@postfield.mn', 'Deiningen', 'Veenstradijk 71', '2001/09/16', 94279.59, 83, 'KTV12704');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1756, 'Carmen', 'Pagan', 'n.vanderhorst@notewire.co.jp', 'Taos Pueblo', 'Rosalieplantsoen 320', '1976/01/30', 32075.52, 33, 'YFF35894');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1757, 'Suze', 'de Haan', 'c.alcantar@letterloft.com.au', 'Kenwick', 'Matteostraat 180', '1954/08/23', 78177.11, 83, 'HNI59792');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1758, 'Tirza', 'Saldaña', 'a.menendez@postbox.au', 'Hendersonville', 'Morsbroicher Str. 250', '1999/10/20', 21090.31, 27, 'DXS10721');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1759, 'Reggie', 'Loya', 'g.vandenberghe@mailbeam.hr', 'Villamediana de Iregua', 'Lafayette Street 292', '1998/07/07', 5615.6, 21, 'ULE26863');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1760, 'Carolina', 'Kling', 'w.hagenes@notebay.it', 'Domalain', 'Arianaplantsoen 308', '1953/04/25', 45003.86, 57, 'BJW21672');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1761, 'Noelia', 'Maldonado', 'z.smith@stampline.cl', 'Pressig', 'Marinusgracht 85', '1977/03/06', 94628.9, 25, 'TTQ73434');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1762, 'Sigrid', 'van Doorn', 'l.varela@mail.kestrel.ru', 'Le Chambon-Feugerolles', 'Zainweg 82', '1973/11/15', 16473.53, 30, 'FUI72794');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1763, 'Elias', 'Quiñones', 'k.hofman@inboxly.nl', 'Gordes', 'Liam Drive 144', '1951/06/15', 975.93, 74, 'DFS04595');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1764, 'Monserrat', 'Alva', 'h.fay@notebay.to', 'Lacock', 'Willemsdreef 170', '1970/06/19', 18033.22, 28, 'DDF15894');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1765, 'Bent', 'Briseño', 'n.barajas@mailnest.se', 'Barlborough', 'Torrente Gustavo 461', '1974/07/19', 25209.19, 66, 'NAW76295');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1766, 'Beau', 'Mann', 'c.hoppe@mailspring.co.kr', 'Delmar', 'Holly Trail 136', '1989/01/04', 60442.97, 7, 'UVV99453');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1767, 'Evelien', 'Okuneva', 'd.sepulveda@postlane.br', 'Moe', 'Paulienstraat 87', '1955/01/12', 78805.55, 7, 'KGA16416');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1768, 'Jara', 'Raynor', 'l.lugo@letterloft.co.za', 'Folsom', 'Impasse de Bischoffsheim 111', '1993/02/02', 24101.04, 8, 'AOW84809');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1769, 'Rylee', 'Alonzo', 'e.deckow@postlane.to', 'Piqua', 'North Avenue 443', '1999/04/13', 45359.57, 97, 'KZW18445');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1770, 'Leopoldo', 'van der Pol', 'u.santillan@lettercloud.ch', 'Porzuna', 'Rue des Lombards 67', '1956/02/12', 86518.57, 75, 'HBA65160');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1771, 'Lilly', 'Stiedemann', 'i.paz@sendwise.se', 'Champagney', 'Passage du Cirque 294', '2001/06/07', 21839.47, 20, 'EST10026');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1772, 'Edwin', 'Jacobs', 'n.janssens@mailpier.br', 'Pobladura de Pelayo García', 'Puerta Sergi Villaseñor Altamirano 229', '1985/01/22', 19856.65, 79, 'WWT24044');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1773, 'Kaj', 'Cuellar', 's.ramirez@mailgrove.gr', 'Sedbergh', 'Quai Vasco 365', '1992/11/02', 35905.39, 51, 'GSJ97653');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1774, 'Glenn', 'Chacón', 'p.halvorson@mailspring.info', 'Burriana', 'Abby Grove 161', '1971/08/23', 85525.95, 39, 'GLJ58701');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1775, 'Trystan', 'Boyle', 'k.vanderpol@mailtrail.ru', 'Tempe Junction', 'Walker Street 126', '1963/01/06', 47290.29, 60, 'NNI87735');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1776, 'Lauriane', 'Laureano', 'n.kerluke@dropletter.fr', 'Priay', 'Arrabal Ramona 491', '2003/01/17', 91848.8, 68, 'XZP39311');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1777, 'Briana', 'Granados', 'p.williamson@inkpost.com.br', 'Cleveleys', 'de Ruiterdijk 230', '1992/02/09', 31243.31, 23, 'WKL91606');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1778, 'Latoya', 'Galindo', 'h.segovia@mailorbit.is', 'Bothwell', 'Dinagracht 305', '1964/02/09', 48783.86, 4, 'JPG78690');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1779, 'Yesenia', 'Buckridge', 't.windler@postlane.hu', 'Kirchseeon', 'Kiehn Place 101', '1966/10/29', 43035.61, 46, 'BAA95508');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1780, 'Esmeralda', 'Cummings', 'a.bergnaum@lettercloud.co.za', 'Pfullendorf', 'Parvis Jean 194', '1955/01/10', 96713.16, 64, 'OHL60341');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1781, 'Ted', 'Salazar', 'j.alfaro@swiftmail.jp', 'Walkington', 'Stauffenbergstr. 185', '1999/11/29', 61528.77, 85, 'CXU67199');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1782, 'Sienna', 'Kirlin', 'r.vaniersel@letterbay.hu', 'Warnemünde', 'Marks Island 454', '1956/07/28', 12291.74, 95, 'LJS77609');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1783, 'Allen', 'Powlowski', 'x.torp@pigeonpost.tk', 'Punalu‘u', 'Jonaspark 356', '1985/01/30', 15805.58, 84, 'UOS41526');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1784, 'Raphael', 'Díaz', 'h.escalante@sendpoint.cl', 'Okegem', 'Parc Ziemann 444', '1974/10/13', 8359.8, 36, 'DJA06094');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1785, 'Russel', 'Barrientos', 'c.ebert@mailbrook.mn', 'Dole', 'Blompark 479', '1967/06/29', 95863.49, 8, 'RQM29512');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1786, 'Mink', 'O''Kon', 'd.ballesteros@quillpost.se', 'Saint-Ay', 'Ludwig-Knorr-Str. 101', '1993/03/01', -82.79, 81, 'EQO79044');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1787, 'Zoe', 'Gastélum', 'j.leannon@mailcrate.co.kr', 'Kilpin', 'Bloque Graciela Angulo Carranza 125', '1985/09/07', 34370.38, 89, 'CID31798');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1788, 'Bertha', 'Parker', 'v.wolters@mailgrove.com.ar', 'Cereceda de la Sierra', 'Avenue Funk 113', '1956/05/26', 63160.73, 54, 'AOG10725');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1789, 'Laura', 'Montemayor', 'y.iglesias@mailvale.net', 'Schernberg', 'Vía Víctor 443', '2001/01/12', 86483, 78, 'AYD59047');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1790, 'Valentin', 'Schiller', 'a.scholten@postcove.au', 'Clearview', 'Axellestraat 245', '1953/07/22', 67583.52, 86, 'GZC60802');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1791, 'Nola', 'Carmona', 't.schamberger@postlane.co.jp', 'Melchow', 'Axelplein 199', '1970/09/18', 71727.74, 1, 'QBK85732');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1792, 'Leah', 'Ballesteros', 'y.prinsen@quillpost.fr', 'Plattsburg', 'Jesse Station St 319', '1984/10/09', 97137.35, 3, 'MSO55548');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1793, 'Nikko', 'Brown', 'i.osinski@postlane.com.mx', 'Moaña', 'Ivy Terrace 451', '1952/02/22', 12944.09, 19, 'NFJ27451');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1794, 'Kevon', 'Haag', 'b.koelpin@mailorbit.ch', 'Wachenroth', 'Bartell Pass 360', '1983/06/25', 44457.1, 13, 'GFJ45354');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1795, 'Bodi', 'Trujillo', 'h.marquardt@owlpost.au', 'Tona', 'Conjunto José Emilio Dávila Valle 401', '1958/12/07', 49290.43, 2, 'GMJ44591');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1796, 'Boris', 'Zarate', 'a.valles@postcove.hr', 'Grosse Pointe Park', 'Sarahlaan 386', '1982/02/04', 95147.98, 7, 'QZM05220');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1797, 'Carmine', 'Waelchi', 'r.olivas@mailbeam.co.jp', 'Remseck am Neckar', 'Jeppestraat 390', '1960/05/10', 27312.39, 5, 'CDK98271');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1798, 'Carrie', 'Cabrera', 'w.kuhlman@maildock.ru', 'Wondai', 'Jardin Wilderman 364', '1973/03/23', 82135.04, 61, 'NJQ40639');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1799, 'Mateo', 'Carvajal', 'i.dejong@parcelnet.in', 'Aywaille', 'Woutlaan 53', '1968/04/13', 83073.75, 43, 'CHE61865');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1800, 'Vincent', 'Olvera', 'x.dijkstra@mailmeadow.cz', 'Chewelah', 'Kai Plaza 318', '1970/05/15', 33075.35, 45, 'HHX41677');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1801, 'Frida', 'Lindgren', 'r.collier@mailmeadow.com.au', 'Saint-Germain', 'Skye Street 131', '1987/08/23', 94349.77, 86, 'KTJ64262');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1802, 'Eleanore', 'Raya', 'i.abeyta@postlane.co.uk', 'Beaulieu-sur-Dordogne', 'Sanderpark 89', '1988/02/16', 92832.59, 43, 'FCW99387');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1803, 'Jeremie', 'Armstrong', 'u.damore@mailpier.com.mx', 'Peñalver', 'Subida Olivia 442', '1998/05/18', 22883.04, 51, 'GSN25116');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1804, 'Kaelyn', 'Carroll', 'q.prosacco@mailtrail.to', 'Broad Creek', 'Kump 264', '1997/11/23', 23014.12, 71, 'BGS27864');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1805, 'Noelia', 'Santiago', 't.koelpin@postfield.br', 'East Port Orchard', 'Jasmijngracht 498', '1968/11/23', 35701.89, 3, 'QWU49389');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1806, 'Kennith', 'Quiñónez', 'b.sierra@postfield.com.ar', 'Nowra', 'Pound Lane 246', '1971/01/30', 96570.68, 8, 'CNE37584');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1807, 'Ernesto', 'Will', 'l.vanderlaan@letterloft.jp', 'Burgess Hill', 'Toby Way 293', '1957/01/08', 1501.18, 59, 'YDI62229');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1808, 'Erika', 'Puga', 'o.amador@parcelnet.jp', 'Épagny', 'Tannenbergstr. 491', '1953/10/15', 54458.36, 31, 'FQC60198');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1809, 'Charlotte', 'Coronado', 'm.salinas@postbox.it', 'Coeburn', 'Jaydenweg 234', '1962/06/13', 79085.74, 6, 'MXY34892');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1810, 'Vivianne', 'Nicolas', 'v.sanford@quillpost.com.au', 'Croft', 'Jangracht 398', '2005/01/14', 63363.38, 55, 'QUD33282');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1811, 'Kailee', 'Guillén', 'o.bergstrom@mailcanyon.info', 'Fort Riley North', 'Hessel Mall 236', '1978/09/10', 74876.12, 16, 'KWA69912');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1812, 'Keano', 'van Loon', 'y.hamill@notebay.com.br', 'Taranganba', 'Kovacek Manor 350', '1998/06/18', 38489.04, 83, 'OHZ41419');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1813, 'Mitchel', 'Olvera', 'c.marquez@box.quillpost.in', 'Ayegui', 'Liam Circuit 471', '1964/07/20', 94477.06, 75, 'CMM93817');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1814, 'Dawn', 'Riojas', 'z.pabon@postlane.org', 'Francis', 'Visserplantsoen 425', '1959/07/04', 58405.45, 55, 'TAL97995');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1815, 'Lambert', 'Camacho', 'e.rendon@postlane.to', 'Williams', 'Ninelaan 273', '1959/01/18', 64308.29, 11, 'RVW29759');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1816, 'Stone', 'van den Pol', 'j.ulloa@mailharbor.co.uk', 'Neoga', 'Quai Pastourelle 244', '1986/02/19', 53961.56, 15, 'MOM80753');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1817, 'Hubert', 'Schaefer', 'w.klein@pigeonpost.org', 'Hilltop Lakes', 'S Park Street 199', '2003/11/23', 42297.89, 37, 'AFQ93985');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1818, 'Jasmine', 'Lynch', 'z.crona@mailfront.hr', 'Leland Grove', 'Parcela Maica 496', '1977/01/15', 84259.8, 70, 'YQB93655');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1819, 'Emilia', 'Rau', 'q.bednar@maildock.com.mx', 'Brunswick West', 'Kunde Hill 249', '1985/06/06', 4638.19, 91, 'VGT25681');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1820, 'Carlotta', 'Salgado', 'f.osorio@mailtrail.com.mx', 'Saint-Cyprien-Plage', 'Erlenweg 99', '1951/05/02', 88693.21, 67, 'UGM81301');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1821, 'Matilde', 'Flórez', 'n.vandemeer@letterhub.hr', 'Smithfield', 'Hannah Parkway 236', '1956/02/03', 17604.08, 87, 'EJV83906');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1822, 'Mckenna', 'Luna', 'r.rangel@inboxhaven.fr', 'Nagold', 'Dijkstragracht 36', '1951/10/03', 24045, 70, 'DIY74451');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1823, 'Quin', 'Alicea', 'z.pouros@postfield.to', 'Seloignes', 'Orchard Lane 320', '1983/05/09', 87433.88, 76, 'NGG86532');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1824, 'Scott', 'Varela', 'y.klein@inboxhaven.com.sg', 'Smithtown', 'Callum Crest 332', '1979/05/20', 83650.73, 45, 'SCU39257');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1825, 'Thije', 'Ojeda', 's.mertens@postbox.gr', 'Hofheim in Unterfranken', 'Boulevard de Caumartin 193', '1974/03/09', 92272.74, 4, 'RKA15622');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1826, 'Moussa', 'Sedillo', 'w.padron@notewire.com.br', 'Slough', 'Declercqweg 196', '1959/10/27', 89622.81, 51, 'PRI15933');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1827, 'Ken', 'Deckow', 'i.longoria@mailspring.co.kr', 'Montreux-Château', 'Tudor Close 422', '1979/01/06', 99178.43, 84, 'IRI69254');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1828, 'Revi', 'Perea', 'u.pabon@swiftmail.nl', 'Montroy', 'Apartamento Guillermo Toro Estrada 317', '1964/11/30', 78137.74, 40, 'VOV48310');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1829, 'Elisa', 'Lebrón', 'o.devries@mailbrook.com.ar', 'Markfield', 'Liseweg 448', '1967/02/27', 56189.77, 71, 'VXE02596');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1830, 'Claudio', 'Decoster', 'r.maya@mailridge.mn', 'Pacifica', 'Park Street 318', '1961/12/15', 57785.61, 57, 'XRC59340');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1831, 'Benja', 'Bogisich', 'o.hoppe@postfield.tv', 'Oostkapelle', 'Corstenweg 240', '1969/10/18', 71457.44, 44, 'JRP73884');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1832, 'Lana', 'Sáenz', 'y.rivero@mailcrate.ch', 'Lohsa', 'Améliedreef 360', '1986/05/17', 51982.29, 52, 'AOZ11468');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1833, 'Sepp', 'García', 'w.sedillo@mailmeadow.hu', 'Hangard', 'Zoe Square 109', '1974/05/30', 67437.38, 94, 'DCT26207');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1834, 'Marcella', 'Maestas', 'b.kassulke@stampline.mn', 'Lasbek', 'Bentpark 411', '1953/12/11', 21443.97, 97, 'ZSL41759');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1835, 'Ford', 'Murazik', 'j.barton@mailspring.com.ar', 'Stanhope', 'Cours Laffitte 174', '1962/10/02', 22146.59, 19, 'KMW37975');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1836, 'Nicolás', 'Gielen', 'd.luettgen@quillpost.com.ar', 'Vernet-les-Bains', 'Buschkämpchen 162', '1952/07/01', 70724.35, 5, 'HAZ51519');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1837, 'Abdiel', 'Zaragoza', 's.noriega@inboxly.co.za', 'Coutouvre', 'Wacholderweg 488', '1980/04/11', 90481.56, 21, 'DOZ52479');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1838, 'Kadin', 'Smet', 'e.auer@notebay.br', 'Tavares', 'Lime Grove 110', '2005/02/12', 29814.14, 62, 'TZC20359');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1839, 'Edwina', 'Córdova', 'a.mendez@notewire.ch', 'Plaintel', 'Riley Circuit 313', '1957/02/12', -400.94, 20, 'TAN22447');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1840, 'Viviane', 'Trantow', 'b.wagenaar@mailtrail.se', 'Bloomfield Hills', 'Chemin Little 289', '1976/11/02', 26803.29, 62, 'YPK89122');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1841, 'Deron', 'Garay', 'w.kling@mailbrook.com.ar', 'Wyandanch', 'Eulenkamp 66', '1952/07/10', 41359.57, 59, 'KZO70516');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1842, 'Liza', 'Cornelissen', 'u.mills@postbox.co.uk', 'Boiling Spring Lakes', 'Viktor-Meyer-Str. 156', '1960/11/10', 31605.51, 47, 'LKW58468');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1843, 'Alyssa', 'Sauer', 'r.crona@mailwharf.ch', 'North Apollo', 'Christian-Heß-Str. 400', '1982/10/25', 25833.09, 31, 'FPA85239');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1844, 'Lev', 'Tafoya', 'u.nunez@pigeonpost.to', 'Auneau', 'Peschstr. 142', '1968/03/29', 87745.42, 54, 'FNE52167');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1845, 'Hugh', 'Gusikowski', 'g.witting@mailspring.in', 'Kakenstorf', 'Schießbergstr. 464', '1992/11/04', 33867.5, 96, 'LSU03240');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1846, 'Cyril', 'Stanton', 'v.weissnat@lettercloud.in', 'Gergy', 'Ferrocarril Ramiro 353', '1985/02/11', 20208.13, 68, 'FAZ71773');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1847, 'Terrance', 'Osinski', 't.rolon@parcelnet.nl', 'Malschwitz', 'Rampa Raúl Rolón Garza 300', '1970/12/08', 39719.45, 21, 'AQH42190');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1848, 'Rafael', 'Rietman', 'e.thompson@notewire.is', 'Coubon', 'Church Street 427', '2005/05/16', 33351.41, 87, 'LAU78273');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1849, 'Thad', 'Gerhold', 'f.homenick@inboxhaven.com.ar', 'Wain', 'Ilyaspark 410', '1983/05/11', 19747.7, 15, 'QSH79295');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1850, 'Mariana', 'Mueller', 't.limon@mailtrail.nl', 'Southwick', 'Elisaweg 47', '1982/11/18', 77880.24, 81, 'HBS44601');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1851, 'Oliwia', 'Bogisich', 'p.nicolas@mailtrail.it', 'Wasquehal', 'Karl-Arnold-Str. 471', '1960/04/04', 42168.96, 70, 'SJD29944');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1852, 'Arvid', 'Balderas', 'i.vandevelde@mail.kestrel.nl', 'Oberjettingen', 'Petite rue Swift 119', '1983/03/09', 6883.91, 70, 'ZIA17275');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1853, 'Jeremie', 'Freriks', 'f.stoltenberg@box.quillpost.hr', 'Pujerra', 'E 5th Street 210', '1961/02/14', 34876.3, 18, 'FWF36072');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1854, 'Zara', 'Jacobs', 'z.emard@postridge.ru', 'Puckapunyal', 'Isaac Crest 89', '1974/09/15', 15935.7, 99, 'UHP34335');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1855, 'Adrain', 'Poels', 'o.vanderhorst@mail.kestrel.to', 'Saint-Laurent', 'N East Street 433', '1967/09/27', 39319.97, 81, 'ELT16057');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1856, 'Jill', 'Collins', 'c.reichert@quillpost.com.ar', 'Wandin North', 'Vandenberghelaan 436', '1987/06/13', 54254.94, 28, 'AZC67604');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1857, 'Malou', 'Volkman', 'b.zamudio@dropletter.co.za', 'Hawaiian Ocean View', 'Jonaspark 214', '1988/08/15', 41450.75, 41, 'DAW57593');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1858, 'Ivah', 'Bijl', 'j.meeuwis@mailmeadow.de', 'Harrietsham', 'Mill Street 304', '1967/03/14', 24931.6, 15, 'TWA90861');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1859, 'Daniel', 'Corral', 't.negrete@inboxly.co.jp', 'Pukalani', 'Archie Drive 235', '1971/01/03', 86725.86, 3, 'MRB92065');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1860, 'Zion', 'Gulgowski', 'k.almonte@stampline.mn', 'Le Bois-Plage-en-Ré', 'Parvis du Béguinage 304', '1997/03/27', 67213.45, 23, 'PYK82717');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1861, 'Irving', 'Colunga', 'n.botsford@mailnest.co.jp', 'Kinnersley', 'Nikkielaan 288', '1968/04/07', 73177.27, 74, 'ELY83912');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1862, 'Youp', 'Kuphal', 'o.carranza@dropletter.nl', 'Glossop', 'Impasse de la Bourse 462', '1991/07/10', 11855.63, 17, 'ZZP29421');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1863, 'Marisol', 'Barrios', 'k.cervantez@postbox.nl', 'Vonnas', 'Stefan-Zweig-Str. 425', '2002/11/19', 30542.57, 46, 'XUH30569');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1864, 'Antonia', 'Parisian', 'u.botello@mailgrove.fr', 'Ohligs', 'Koenpark 329', '1979/06/02', 29532.79, 75, 'OXR07170');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1865, 'Rozella', 'O''Reilly', 'p.madera@owlpost.com.br', 'Rastrick', 'Nate Street 278', '1960/11/25', 77458.36, 81, 'OQF07820');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1866, 'Shari', 'Delagarza', 'n.jaime@postlane.cz', 'Gordon', 'Hindenburgstr. 246', '1973/11/19', 48313.69, 7, 'BRQ37766');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1867, 'Clarissa', 'Bradtke', 'e.hudson@relaybox.se', 'Kidsgrove', 'Adamstraat 18', '1965/11/12', 56716.06, 6, 'VYF80884');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1868, 'Sien', 'Heathcote', 'u.diaz@pigeonpost.au', 'South Bend', 'Am Junkernkamp 263', '1983/03/07', 61198.26, 75, 'KEP74004');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1869, 'Gonzalo', 'Bernhard', 'z.gusikowski@swiftmail.com.au', 'Saint-Hilaire-Saint-Mesmin', 'Cummings Parade 484', '2000/04/17', 60580.33, 16, 'GYT11719');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1870, 'Rosina', 'Menéndez', 'y.palacios@postwave.tv', 'WaKeeney', 'Rue Jacobi 218', '1998/01/23', 10717.3, 22, 'FFO90881');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1871, 'Vesper', 'Blanda', 't.kessler@postfield.org', 'Queenstown', 'Water Lane 464', '1950/08/15', 28169.85, 77, 'QQV86404');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1872, 'Coen', 'Dach', 'j.vanleeuwen@postbox.br', 'Periana', 'E Maple Street 472', '1954/07/03', 58594.53, 9, 'KJE18558');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1873, 'Karen', 'Covarrubias', 'q.zambrano@swiftmail.au', 'Águilas', 'Im Ziegelfeld 127', '1963/08/25', 30900.76, 44, 'QHL20095');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1874, 'Emile', 'Aguilar', 'r.considine@dropletter.ch', 'Harmelen', 'Felinelaan 294', '1951/11/17', 28471.19, 52, 'JDG71638');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1875, 'Jevon', 'MacGyver', 'e.cole@owlpost.cl', 'Wijchmaal', 'Augustastr. 120', '1994/07/04', 33992.47, 74, 'TDP86010');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1876, 'Christop', 'Ruíz', 'i.banda@mailcrate.org', 'White Bluff', 'Entrada Martín 409', '1998/09/05', 41693.2, 73, 'HAD55039');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1877, 'Ernest', 'Schoen', 'd.senger@inboxly.ch', 'Farnsfield', 'Lupinenweg 314', '2002/02/05', 43036.04, 58, 'PVL62080');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1878, 'Zeynep', 'Price', 'f.yanez@maildock.com', 'Numancia de la Sagra', 'Verbeekstraat 204', '1957/09/17', 23160.73, 55, 'XST01816');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1879, 'Elda', 'Jaskolski', 'h.cano@mailbrook.in', 'Haywards Heath', 'Mackenzie Plaza 214', '1952/01/21', 29625.02, 49, 'MKZ10676');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1880, 'Donny', 'Blanda', 'x.prohaska@postridge.is', 'Deggingen', 'Lewisweg 80', '1970/10/20', 97240.31, 97, 'JIO85952');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1881, 'Ricky', 'Limón', 'a.jacobson@quillpost.co.jp', 'Elizabeth Park', 'David Crescent 13', '1963/03/15', 40048.84, 100, 'ISR89692');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1882, 'Eliezer', 'Mayert', 'z.feliciano@mailpier.mn', 'Chierry', 'W Broadway Street 470', '1962/12/31', 55739.45, 84, 'TSJ57402');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1883, 'Laurianne', 'Boer', 'i.barreto@relaybox.cl', 'Parlier', 'van Veendijk 318', '1981/06/26', 83048.63, 12, 'ZQV94216');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1884, 'Kenzo', 'Weber', 'y.delgado@mailnest.cl', 'Hamilton', 'Neuendriesch 11', '1962/04/09', 18943.76, 57, 'MUZ57048');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1885, 'Augustus', 'de Jonge', 'j.delvalle@mailvale.mn', 'Coney Island', 'Michielsstraat 18', '1989/06/13', 99635.61, 79, 'MQA54138');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1886, 'Hulda', 'Rohan', 'z.groothuizen@stampline.cz', 'Mira', 'Larsdreef 368', '2002/09/22', 67716.56, 96, 'ICK22498');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1887, 'Ramona', 'Fierro', 'c.cardenas@mailgrove.hu', 'Collobrières', 'Edward Crescent 315', '1967/03/08', 14971.94, 49, 'FAW83325');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1888, 'Mona', 'Palacios', 'p.olson@mailtrail.co.za', 'Roxheim', 'Urbanización Ángel Rangel Rivera 221', '2003/04/16', 58660.93, 98, 'TZE44049');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1889, 'Quinton', 'Sanabria', 'f.lueilwitz@relaybox.mn', 'Spring Hope', 'Boulevard du Faubourg Saint-Honoré 416', '1996/10/06', 74314.09, 87, 'WRC74385');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1890, 'Darron', 'Reichel', 'b.mohr@relaybox.net', 'Manjabálago', 'Masía Javier Zapata Agosto 400', '1957/12/08', 26344.41, 77, 'IPI45417');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1891, 'Adela', 'Jones', 'q.thijs@inkpost.se', 'Arpajon-sur-Cère', 'Glorieta Andrea 368', '1950/03/23', 49018.67, 42, 'XLC86665');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1892, 'Amy', 'Kuphal', 'p.madrid@postridge.ru', 'Lucena', 'Loisdijk 187', '1989/05/14', 61586.05, 53, 'SCI96234');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1893, 'Palma', 'Schulist', 'y.serrano@postbox.to', 'Ares del Maestre', 'Conjunto Guillermo Villaseñor Arriaga 62', '1992/12/29', 39610.82, 22, 'MXL86144');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1894, 'Keanu', 'Carbajal', 'l.melendez@web.postbox.fr', 'Harefield', 'E North Street 261', '1986/03/25', 69806.05, 61, 'UQM30824');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1895, 'Adonis', 'Marquardt', 'n.dickens@inboxly.to', 'Ridgemark', 'Hoppe Knoll 387', '1998/11/12', 47915.06, 82, 'KAF41037');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1896, 'Drake', 'Olivares', 's.koepp@mailfront.com.br', 'Valdezarza', 'Lorestraat 314', '1999/10/25', 15437.81, 59, 'FUQ13958');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1897, 'Robert', 'Borer', 'r.hartman@mailbeam.com.br', 'Garrigoles', 'Dünnwalder Grenzweg 41', '2004/06/03', 35248.64, 5, 'OAB36238');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1898, 'Aditya', 'Sporer', 'd.howell@notewire.com', 'Marienhafe', 'Heckenweg 310', '2000/04/04', 46402.65, 45, 'BSH94628');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1899, 'Waylon', 'Barragán', 'k.conroy@lettercloud.ch', 'Linards', 'Emmyweg 500', '1967/01/12', 62677.4, 98, 'SZC16694');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1900, 'Colleen', 'Lozano', 'i.delange@mailgrove.tv', 'Hirsingue', 'Postpark 406', '2000/04/01', 94646.8, 78, 'FTS36750');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1901, 'Mateo', 'Espinosa', 'x.sawayn@parcelnet.co.jp', 'Odenthal', 'Mills Manor 141', '2002/04/04', 8334.14, 95, 'IDU94880');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1902, 'Leonor', 'Gottlieb', 'j.zaragoza@mailcanyon.net', 'Loughman', 'Caserio Homero Arteaga Toro 35', '1986/03/26', 63741.08, 10, 'OKV49903');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1903, 'Ize', 'Armenta', 'h.enriquez@mailpier.hu', 'Himmelpforten', 'Hayes-Hackett Trail 22', '1980/11/02', 73799.49, 64, 'HIG21316');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1904, 'Bernhard', 'Garza', 'r.ocasio@inkpost.gr', 'Mattawan', 'Ronda Iván 131', '1993/02/05', 98543.01, 16, 'YLY62575');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1905, 'Emily', 'Heller', 'q.larkin@mail.kestrel.com.ar', 'Windermere', 'Brentpark 320', '1997/02/18', 59545.23, 17, 'BLW26469');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1906, 'Dariana', 'Mendoza', 'a.murphy@inkpost.it', 'Fellsburg', 'Hansen Knoll 26', '1986/05/30', 27921.36, 39, 'YVF08371');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1907, 'Cristián', 'Wehner', 'e.gomez@parcelnet.com.mx', 'Heßdorf', 'Bijlstraat 422', '1973/01/28', 35440.2, 29, 'DIF24735');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1908, 'Salma', 'Verhaeghe', 'i.denesik@mailorbit.de', 'Marshalltown', 'Kickplantsoen 492', '2000/02/01', 543.35, 38, 'PVA98846');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1909, 'Jaron', 'Esquibel', 'd.vandervort@postwave.co.za', 'Serra de Daró', 'Rue Zboncak 175', '1965/08/17', 83318.61, 69, 'ZXF37013');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1910, 'Soof', 'Decock', 'c.kutch@lettercloud.cz', 'Kaisersesch', 'Nandstraat 442', '1969/08/11', 91724.19, 37, 'VIC69251');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1911, 'Marcel', 'Ojeda', 'k.delange@postcove.au', 'Menpenti', 'Pleasant Street 292', '2001/09/20', 20610.93, 27, 'SLX30492');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1912, 'Lyla', 'den Adel', 'v.valdivia@relaybox.com.ar', 'Ouffet', 'Aaronplein 294', '1988/09/27', 93339.18, 92, 'OYJ24737');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1913, 'Geneva', 'Llamas', 'd.paucek@quillpost.fr', 'Salida', 'Marks Crest 412', '2000/09/24', 14037.24, 52, 'DWA63604');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1914, 'Jeramie', 'Crist', 'd.strosin@mailorbit.com.mx', 'Seine-Port', 'Maddison Track 479', '1981/09/15', 92798.4, 50, 'XKY60357');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1915, 'Jacynthe', 'Valadez', 'a.leffler@dropletter.com.sg', 'Cullingworth', 'Floreplein 318', '1952/06/01', 63363.12, 99, 'TXH74970');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1916, 'Dallin', 'Oquendo', 'v.vandenbroeck@box.quillpost.com.mx', 'Swavesey', 'Abrahamdijk 116', '1966/11/27', 23083.71, 26, 'ASN71644');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1917, 'Gideon', 'Decoster', 'j.alonso@mailbeam.co.jp', 'Deville', 'Market Street 311', '1958/05/18', 72217.92, 79, 'MVZ23968');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1918, 'Tuur', 'Arevalo', 'p.hermann@letterhub.mn', 'Roosendaal', 'Birch Road 339', '1960/02/14', 1848.49, 80, 'TAT20664');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1919, 'Lelah', 'Ulloa', 'g.claes@mailbeam.ru', 'Otterburn', 'Vosgracht 244', '1968/12/31', 975.73, 14, 'JKQ96550');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1920, 'Angelica', 'Camarillo', 's.bruen@sendwise.hu', 'Westhampton', 'Rambla Rubén 277', '1965/03/20', 45579.63, 3, 'DOO03567');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1921, 'Dolores', 'Salcido', 'a.will@web.postbox.com', 'Quinton', 'Avenue de Bon Secours 201', '1999/12/04', 698.68, 2, 'TBA06255');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1922, 'Esma', 'Álvarez', 'k.hettinger@mailcrate.gr', 'Uncastillo', 'Avenue La Boétie 199', '1996/05/03', 67822.18, 8, 'VRD78202');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1923, 'Amara', 'Cassin', 'c.hoppe@inboxhaven.org', 'Overcombe', 'Petite rue Kerluke 347', '1987/12/24', 23142.8, 84, 'VUX85436');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1924, 'Cooper', 'Gerlach', 'b.gleichner@mailharbor.cl', 'Fronhausen', 'Stormweg 304', '1963/08/16', 60466.49, 26, 'YBR39401');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1925, 'Aracely', 'Schaden', 'd.cronin@quillpost.tk', 'Hartley', 'Garden Close 423', '1958/08/27', 17826.38, 24, 'HKK07853');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1926, 'Finn', 'Mills', 'i.haag@postcove.com.mx', 'Dhuy', 'Arroyo Horacio Menchaca Escalante 180', '1982/05/24', 54097.78, 11, 'KVC65406');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1927, 'Seth', 'Groothuizen', 'n.vandenbosch@letterloft.au', 'Parempuyre', 'Davis Street 402', '2001/01/15', 9160.86, 86, 'OTJ92102');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1928, 'Zofia', 'Rivero', 'y.hintz@sendpoint.it', 'Bethalto', 'Ash Close 405', '1985/11/15', 59408.28, 51, 'GUM64091');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1929, 'Luuk', 'Ontiveros', 'b.smeets@web.postbox.info', 'Upton Lea', 'Cours Naël 301', '1994/04/17', 53644.16, 23, 'DWM35881');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1930, 'Adriana', 'Verbeek', 'k.reilly@mailtrail.se', 'Scholes', 'Parvis Gaël 317', '1985/05/18', 90671.81, 82, 'NRG79934');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1931, 'Jeremy', 'Bonilla', 'b.spinka@mail.kestrel.tv', 'Lanquetot', 'Riera Raquel 149', '1981/07/24', 77116.53, 76, 'FNA78564');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1932, 'Latoya', 'Laureano', 'm.jakubowski@postcove.com.br', 'Étrelles', 'Wolfplantsoen 433', '1970/01/09', 69280.9, 11, 'MTK86408');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1933, 'Willie', 'Nevárez', 'v.dare@letterloft.com.ar', 'Longforgan', 'Postmagracht 110', '1959/06/24', 97078.94, 68, 'WIW55687');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1934, 'Destiney', 'Rojas', 'k.barrientos@box.quillpost.it', 'Ben Lomond', 'Travesía Maica Lerma Figueroa 25', '2005/12/07', 11346.41, 46, 'WXI48771');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1935, 'Laurine', 'MacGyver', 'f.zamudio@sendpoint.cl', 'Offranville', 'Chemin Alberta 266', '1979/01/31', 22073.92, 15, 'INV36089');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1936, 'Valerie', 'Cavazos', 'e.ullrich@stampline.nl', 'Certines', 'Lucas Road 356', '1974/12/08', 95359.67, 29, 'UJJ37159');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1937, 'Ramiro', 'Larson', 't.colunga@mailgrove.hu', 'Bowleys Quarters', 'Junapark 48', '1998/04/18', 38128.93, 37, 'QEB77185');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1938, 'Amara', 'Garica', 'h.murazik@mailvale.it', 'Cheraw', 'Green Street 69', '1960/10/06', 3916.96, 81, 'TFP96806');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1939, 'Kobe', 'Rangel', 'w.oberbrunner@courierly.co.jp', 'Sande', 'Farrell Parkway 335', '1989/11/04', 67262.21, 80, 'PCI54036');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1940, 'Dallin', 'Maldonado', 'n.schuster@mailgrove.tv', 'Bethel Island', 'Rayanlaan 230', '1994/10/09', 64506.81, 43, 'ZYX30000');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1941, 'Ivan', 'Glover', 'q.schimmel@owlpost.ru', 'Lorette', 'E Church Street 199', '1968/09/28', 15051.14, 39, 'ADV03031');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1942, 'Luella', 'Bijl', 'n.satterfield@maildock.is', 'Schlier', 'Boulevard de la Chaussée-d''Antin 33', '2001/02/13', 48359.43, 36, 'DEJ37832');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1943, 'Austen', 'Adorno', 'r.rice@inboxhaven.co.kr', 'Solon', 'Place du Faubourg Saint-Honoré 313', '1995/03/30', -736.89, 89, 'LFC81463');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1944, 'Davon', 'Stoltenberg', 'e.okuneva@mailorbit.com', 'Villarluengo', 'Harvey Manor 159', '1997/07/02', 71358.97, 18, 'HLW11915');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1945, 'Laila', 'Bakker', 'l.sisneros@mailpier.org', 'Barnetby le Wold', 'Boazweg 8', '1985/04/07', 54548.87, 28, 'XVO11280');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1946, 'Garfield', 'Molina', 'r.arguello@mailcanyon.co.za', 'South Park', 'Ophovener Str. 289', '1991/04/25', 62017.99, 50, 'IVH99837');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1947, 'Eulalia', 'Peeters', 's.greenholt@mailtrail.com.br', 'Valdemierque', 'Jardin Miller 497', '2000/05/16', 20198.37, 15, 'HDB12776');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1948, 'Alaina', 'León', 'r.harber@mailcrate.is', 'Marienville', 'Chelsea Hill 274', '1963/05/26', 18514.7, 71, 'LCS18393');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1949, 'Muhammad', 'Russel', 'p.salcido@postfield.it', 'Fresno del Río', 'Isaac Parade 244', '1953/03/22', 14959.18, 27, 'QNW27375');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1950, 'Dale', 'de Vries', 'w.rubio@postbox.jp', 'Great Yarmouth', 'Koss Mews 465', '1995/03/18', 44792.46, 73, 'EJZ29818');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1951, 'Olivier', 'Prosacco', 'q.bonilla@owlpost.net', 'Belding', 'Arroyo Dolores Luevano Almaráz 497', '1960/07/03', 84917.29, 9, 'HAZ13549');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1952, 'Adriana', 'van de Ven', 's.veliz@notewire.br', 'Velez Rubio', 'Voie Fabrice 194', '1979/07/17', 64721.98, 87, 'OGY49337');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1953, 'Jeannette', 'Goodwin', 'k.mondragon@inboxhaven.tk', 'Yea', 'Boulevard de la Victoire 472', '1999/05/31', 34440.47, 43, 'TUV44621');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1954, 'Nigel', 'Gurule', 'y.flatley@quillpost.com.ar', 'Aussonne', 'Voie des Rosiers 414', '1978/09/21', 22325.84, 78, 'VVH36514');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1955, 'Fatima', 'Ledner', 'g.pedroza@postwave.se', 'Ontario', 'N Cedar Street 201', '1987/08/01', 46184.18, 15, 'ISY40027');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1956, 'Aimee', 'Lemmens', 'p.escalante@sendpoint.co.uk', 'Saint-Fiacre-sur-Maine', 'Burgstr. 497', '1998/04/26', 63065.68, 37, 'EWQ42852');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1957, 'Tomas', 'Ramírez', 'o.moreno@courierly.com.br', 'Trasierra', 'Lennonpark 23', '1950/07/23', 70159.88, 88, 'YDP91044');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1958, 'Haley', 'Vázquez', 'g.velazquez@mailmeadow.org', 'Nogentel', 'Sector Maricarmen 184', '1960/04/30', 90191.78, 88, 'WWW06201');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1959, 'Aron', 'Decoster', 'z.powlowski@web.postbox.com.mx', 'Saint-Pierre-de-Bœuf', 'Patrick Station St 247', '1996/09/25', 1865.91, 90, 'AKU83972');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1960, 'Bertha', 'Grady', 't.gamboa@owlpost.br', 'Rheinbrohl', 'van der Venstraat 192', '1987/11/29', 9155.11, 97, 'ZJU55556');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1961, 'Marie', 'Altenwerth', 'o.corkery@box.quillpost.com.au', 'Klein Wanzleben', 'Parkside 459', '1987/10/26', 43480.86, 96, 'DWS12616');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1962, 'Gust', 'Murphy', 'w.barreto@pigeonpost.info', 'Güimar', 'Adolf-Baeyer-Str. 483', '1993/07/22', 54082.08, 89, 'ZHL99974');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1963, 'Niene', 'Gorczany', 'i.delgado@postbox.br', 'Bracken Ridge', 'Avenue Funk 490', '1968/10/08', 36119.4, 26, 'NKL10268');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1964, 'Piper', 'Mosciski', 'z.avalos@mailpier.in', 'Chittenango', 'Esmadijk 182', '1970/10/24', 85311.5, 69, 'AGW04772');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1965, 'Luis', 'Pichardo', 'e.prohaska@parcelnet.se', 'East Wittering', 'Judaweg 44', '1957/04/10', 86150.66, 43, 'GQS79893');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1966, 'Fabian', 'Beahan', 'd.adorno@relaybox.co.jp', 'Atlantis', 'Patel Plaza 154', '1981/06/26', 79994.25, 51, 'DXK89930');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1967, 'Josefa', 'Vos', 'e.nitzsche@quillpost.ru', 'Großenhain', 'Cross Street 471', '1988/09/03', 61579.08, 62, 'NPM29628');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1968, 'Kristina', 'Carreón', 'f.hartmann@mailmeadow.nl', 'Xanten', 'Charlotte Avenue 237', '1950/04/29', 98755.44, 96, 'ISC45678');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1969, 'Jace', 'Carrera', 'v.haley@sendpoint.jp', 'Riquier', 'Place du Faubourg-Saint-Denis 212', '1968/06/09', 79487.79, 64, 'HBH14461');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1970, 'Donnie', 'Boyer', 'y.covarrubias@dropletter.nl', 'Bockau', 'Quintendreef 136', '1995/04/04', 31418.92, 47, 'JCG72515');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1971, 'Javon', 'Aponte', 'g.madrigal@owlpost.com.au', 'Tempsford', 'Polígono Laura Piña Roldán 386', '2004/02/11', 65544.44, 10, 'GIM07393');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1972, 'Salvador', 'Torres', 'p.zamudio@mailharbor.cl', 'Stockport', 'de Vriesdijk 462', '2005/01/18', 30794.49, 84, 'FLY40363');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1973, 'Noemie', 'Pagac', 'a.batz@mailgrove.au', 'Landas', 'Youpplantsoen 39', '1984/10/05', 1569.58, 74, 'DRA46716');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1974, 'Macy', 'Von', 'l.hintz@relaybox.in', 'Fylde', 'Auf dem Bruch 440', '1976/07/22', 18527.41, 71, 'UMY06512');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1975, 'Nina', 'Rivero', 'u.galarza@mailcanyon.co.jp', 'Almodóvar del Río', 'Avenue Brekke 52', '1975/12/08', 53167.51, 69, 'IDM80697');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1976, 'Dino', 'Tafoya', 'e.pizarro@mailbeam.ru', 'Saint-Maurice-en-Gourgois', 'van der Vengracht 265', '1991/05/23', 81010.6, 20, 'WHS49663');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1977, 'Lauriane', 'Koepp', 'w.green@swiftmail.mn', 'Bujalance', 'Rue de Montmorency 204', '1974/02/10', 72419.63, 87, 'QHP63946');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1978, 'Hermann', 'Meeuwis', 'e.rau@parcelnet.cl', 'Lutter am Barenberge', 'Main Street S 114', '2000/02/20', 38359.19, 57, 'NUG82370');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1979, 'Lars', 'Huels', 'p.robles@inboxhaven.hr', 'Normandy', 'Impasse de Nesle 383', '1972/08/30', 91640.34, 44, 'SEO41085');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1980, 'Emil', 'Nitzsche', 'h.loya@mailcanyon.co.za', 'Old Reynella', 'Sector Rosalia 324', '1974/01/23', 4447.64, 90, 'NYS47129');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1981, 'Layla', 'Hessel', 'k.concepcion@mailgrove.ch', 'Hot Sulphur Springs', 'Laraplein 467', '2003/04/18', 91195.34, 30, 'JYJ03123');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1982, 'Jovan', 'Reynolds', 't.romo@mailcrate.in', 'Empfingen', 'Yanaweg 212', '1976/04/20', 19009.39, 96, 'OJN01085');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1983, 'Mauro', 'Alcántar', 'u.aufderhar@notewire.mn', 'Hebbronville', 'Vía Andrea Delvalle López 350', '1985/01/02', 51382.54, 67, 'REY61427');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1984, 'Liana', 'Villanueva', 'v.poels@postbox.co.za', 'Untermünkheim', 'Bendenweg 61', '1984/07/30', 64798.91, 98, 'HOX66514');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1985, 'Ursula', 'Dávila', 'd.ballesteros@sendpoint.to', 'Saint-Martin-de-Crau', 'Shanestraat 131', '1996/07/17', 86375.39, 70, 'UMU27733');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1986, 'Benyamin', 'Ryan', 'd.frias@lettercloud.com.au', 'Isle of Palms', 'Ramal Esteban 262', '1969/05/26', 65816.33, 59, 'XVS44863');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1987, 'Izzy', 'Manzanares', 'f.schiller@sendwise.de', 'Cheney', 'Solar Federico 456', '1964/05/07', 54228.74, 16, 'SAU97990');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1988, 'Eldora', 'Bartell', 'y.mateo@sendwise.co.jp', 'Rosyth', 'Liamweg 105', '2003/10/05', 68594.59, 83, 'DNH03299');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1989, 'Elsa', 'Smeets', 'm.bravo@mailcrate.com.mx', 'Earlwood', 'Rue Rowe 15', '1998/01/07', 56947.24, 23, 'XFS35391');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1990, 'Lauretta', 'Rojas', 'e.sisneros@mailvale.com', 'Kinnersley', 'Quai de Tilsitt 236', '1956/05/06', 548.96, 13, 'GAC24974');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1991, 'Abdiel', 'Becker', 'p.carter@mailnest.it', 'Clackamas', 'Carretera Patricio 201', '1973/04/03', 12616.14, 29, 'MKL02671');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1992, 'Maci', 'Aguilera', 'h.melgar@letterloft.ru', 'Nepas', 'Xanderplein 264', '2000/03/26', 15389.28, 43, 'TDG09728');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1993, 'Yvette', 'Páez', 'b.maestas@maildock.com', 'Quimper', 'Hufer Weg 418', '1986/04/25', 16594.67, 82, 'NRB10252');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1994, 'Dejuan', 'Jacobson', 'a.gerlach@letterhub.ch', 'Maire de Castroponce', 'George Summit 22', '1977/02/07', 11594.43, 37, 'BIR91167');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1995, 'Rohan', 'Atencio', 'i.powlowski@mailridge.net', 'Weibersbrunn', 'Quintypark 53', '1999/12/20', 77771.94, 30, 'VOX84344');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1996, 'Richie', 'Mojica', 'p.toledo@relaybox.com.br', 'Bardwell Park', 'Quai du Faubourg-Saint-Denis 493', '1968/12/06', 40949.53, 48, 'QFE49373');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1997, 'Myah', 'de Haan', 'h.pineda@stampline.cz', 'Oostzaan', 'Calleja Germán 94', '1968/12/14', 37885.23, 28, 'YFB23391');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1998, 'Dorotea', 'Reichel', 'l.morales@mailvale.ru', 'Sunnyside', 'Monte Emilio Matos Oquendo 385', '2005/03/13', 92145.52, 47, 'MTL55444');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (1999, 'Emiliano', 'Funk', 't.rincon@postfield.com.ar', 'Sandstone', 'Avenida Gloria Alonzo Cavazos 417', '1996/12/01', 77900.91, 40, 'NYG87159');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
values (2000, 'Annie', 'Kuhic', 'y.orn@postfield.co.kr', 'Leeds', 'Square Olivier 364', '1969/08/02', 57441.27, 61, 'VXR82108');
COMMIT;
