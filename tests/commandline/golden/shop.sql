==== all.sql
/*
  Generating 20 rows for table/view: CATEGORY
*/
insert into CATEGORY (ID, NAME)
values (1, 'Category 01');
insert into CATEGORY (ID, NAME)
values (2, 'Category 02');
insert into CATEGORY (ID, NAME)
values (3, 'Category 03');
insert into CATEGORY (ID, NAME)
values (4, 'Category 04');
insert into CATEGORY (ID, NAME)
values (5, 'Category 05');
insert into CATEGORY (ID, NAME)
values (6, 'Category 06');
insert into CATEGORY (ID, NAME)
values (7, 'Category 07');
insert into CATEGORY (ID, NAME)
values (8, 'Category 08');
insert into CATEGORY (ID, NAME)
values (9, 'Category 09');
insert into CATEGORY (ID, NAME)
values (10, 'Category 10');
insert into CATEGORY (ID, NAME)
values (11, 'Category 11');
insert into CATEGORY (ID, NAME)
values (12, 'Category 12');
insert into CATEGORY (ID, NAME)
values (13, 'Category 13');
insert into CATEGORY (ID, NAME)
values (14, 'Category 14');
insert into CATEGORY (ID, NAME)
values (15, 'Category 15');
insert into CATEGORY (ID, NAME)
values (16, 'Category 16');
insert into CATEGORY (ID, NAME)
values (17, 'Category 17');
insert into CATEGORY (ID, NAME)
values (18, 'Category 18');
insert into CATEGORY (ID, NAME)
values (19, 'Category 19');
insert into CATEGORY (ID, NAME)
values (20, 'Category 20');
COMMIT;
/*
  Generating 200 rows for table/view: CUSTOMER
*/
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (1, 'Marvin', 'Marvin', 's.beltran@postwave.nl', 'North Sarasota', 'Eichenweg 10', '1996/07/25', '2025/12/08 03:53:27.614');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (2, 'Thibo', 'Reséndez', 'r.bonilla@mailfront.gr', 'Vergennes', 'Am Knechtsgraben 480', '1996/12/17', '2024/11/23 04:36:55.387');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (3, 'Axel', 'Montero', 'h.zieme@postbox.it', 'Dove Valley', 'Haydnstr. 342', '1961/02/16', '2025/10/07 11:23:14.789');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (4, 'Raymundo', 'Vanegas', 'w.escamilla@web.postbox.de', 'Anton', 'Puente Rafael Heredia Tovar 181', '2000/10/31', '2025/06/20 11:08:54.178');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (5, 'Benyamin', 'Bode', NULL, 'Marina', 'Jackypark 65', '1993/06/09', '2024/05/16 04:39:28.112');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (6, 'Lucy', 'Menéndez', NULL, 'South Beloit', 'Fisher Place 416', '1961/03/17', '2024/11/02 12:12:31.656');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (7, 'Sara', 'Leyva', NULL, 'Ellenville', 'N 8th Street 445', '1988/08/31', '2025/06/15 05:21:08.468');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (8, 'Erika', 'Price', 'n.aguayo@postcove.is', 'North Yelm', 'Russel Parade 464', '1997/01/27', '2024/07/23 13:49:14.566');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (9, 'Maurice', 'Nolan', 'e.vanegas@mailorbit.com', 'Warner', 'Allée Charlemagne 486', '1951/06/23', '2024/01/09 02:28:36.300');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (10, 'Julius', 'Palacios', 'u.caldera@inboxly.cz', 'Hiller', 'Stella Square 434', '1996/10/22', '2026/12/26 01:50:59.276');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (11, 'Kjeld', 'de Koning', NULL, 'Johnson City', 'Gladstone Road 402', '1954/11/27', '2026/06/02 11:06:43.337');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (12, 'Kiara', 'Alicea', 'o.wolters@mail.kestrel.tv', 'Avenal', 'Voie du Faubourg Saint-Honoré 89', '1967/09/27', '2026/02/12 10:01:49.964');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (13, 'Kate', 'Estévez', 'l.gurule@postlane.com.br', 'Jamaica Beach', 'Flotowstr. 270', '1968/03/03', '2026/10/03 13:21:24.558');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (14, 'Elaine', 'Salas', 'q.yost@dropletter.se', 'Mableton', 'Drève des Escrimeurs 262', '2004/03/14', '2025/01/08 03:20:56.361');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (15, 'Marilie', 'Salazar', 'g.simonis@swiftmail.cl', 'Carencro', 'Allée Laffitte 122', '1999/01/08', '2026/02/03 09:04:22.232');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (16, 'Hugh', 'Jurado', 'k.valdivia@postbox.co.za', 'Malabar', 'Ivargracht 51', '1953/11/25', '2025/05/31 05:26:46.576');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (17, 'Xzavier', 'Burgos', 'q.amaya@mailbeam.au', 'Monette', 'Barrio Rocío 108', '1989/03/30', '2025/02/17 21:43:06.303');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (18, 'Lise', 'Schuppe', 'm.aranda@postcove.au', 'East Palatka', 'St Andrews Close 377', '1962/03/17', '2024/02/13 06:23:18.388');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (19, 'Jovany', 'Rempel', 's.lowe@stampline.org', 'North Smithfield', 'Conjunto Manuel 323', '1981/03/28', '2026/03/20 03:33:37.182');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (20, 'Nayeli', 'Flatley', 'f.guardado@relaybox.com', 'West Unity', 'Masía Óscar 245', '1959/12/05', '2025/03/06 19:44:13.437');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (21, 'Kennedi', 'Kunze', 'z.cassin@inboxly.tv', 'Boutte', 'Berge Square 312', '1950/07/16', '2024/06/15 16:02:58.297');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (22, 'Bodhi', 'Gislason', 'g.robles@maildock.ch', 'Madison', 'North Avenue 327', '1987/08/06', '2024/09/19 04:55:31.579');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (23, 'Samara', 'Reichel', 'f.vanegas@quillpost.hu', 'Alderson', 'Ramal Sofía Carrillo Velázquez 477', '1977/11/19', '2026/11/03 14:11:40.596');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (24, 'Cataleya', 'Casarez', 'e.cintron@mailcrate.to', 'Carrollton Ridge', 'Riera Elisa Solís Navarrete 443', '1963/04/14', '2026/09/27 17:37:56.338');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (25, 'Benjamín', 'Ayala', NULL, 'Walterboro', 'Mitchell Place 230', '1980/04/14', '2025/06/22 21:52:42.475');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (26, 'Hillard', 'Johnson', 'c.sanders@sendpoint.com', 'Terra Alta', 'Im Staderfeld 330', '1986/11/28', '2025/06/12 03:43:33.938');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (27, 'Franz', 'Runolfsson', 'y.valadez@inkpost.it', 'Pekin', 'Dijkstralaan 209', '1960/10/29', '2025/12/15 19:38:01.536');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (28, 'Rashad', 'Alvarado', 'd.torrez@mailorbit.info', 'South Bay', 'Paracelsusstr. 381', '1989/09/17', '2024/07/06 12:57:09.140');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (29, 'Ilyas', 'Cortéz', 'a.murphy@letterhub.com.mx', 'Berkeley', 'Standreef 300', '1963/07/01', '2026/11/20 18:24:27.361');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (30, 'Claude', 'Bechtelar', NULL, 'Merchantville', 'W 14th Street 192', '1972/03/17', '2026/11/22 09:39:33.911');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (31, 'Emerald', 'Escobedo', NULL, 'Joshua', 'Gran Subida Mario 21', '1983/11/09', '2024/02/11 03:13:22.953');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (32, 'Franklin', 'Solorzano', 'v.vonrueden@swiftmail.mn', 'Trail Creek', 'Rua María Urías Cotto 342', '1988/11/13', '2025/03/06 11:04:18.770');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (33, 'Lucio', 'Quezada', 's.reichel@mailgrove.nl', 'Cohoes', 'Maybachstr. 218', '1975/10/27', '2026/05/19 22:50:32.498');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (34, 'Electa', 'McLaughlin', 'k.barrientos@postbox.cz', 'Talmage', 'Gielplantsoen 88', '1987/07/28', '2024/04/15 03:26:11.090');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (35, 'Mae', 'Ulloa', 'l.franecki@sendwise.in', 'Harrison', 'Maria-Terwiel-Str. 229', '1979/01/02', '2026/02/16 23:11:32.552');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (36, 'Lucie', 'Cepeda', 'r.blom@notebay.com.sg', 'Maxton', 'Senda Arturo Osorio Escamilla 401', '1989/06/12', '2026/06/04 17:14:32.357');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (37, 'Jordan', 'Wilderman', 'a.sawayn@mailharbor.info', 'Plover', 'Florelaan 216', '1984/05/23', '2024/01/08 03:18:13.228');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (38, 'Madelyn', 'Alicea', 'c.ryan@owlpost.is', 'Grimsley', 'N College Street 207', '1986/11/27', '2026/09/22 16:54:33.492');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (39, 'Maryann', 'Mercado', NULL, 'Belfair', 'Evapark 40', '1976/02/01', '2025/10/06 00:07:23.094');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (40, 'Cora', 'Meyer', 'e.runte@mailvale.nl', 'Buda', 'Adolf-Reichwein-Str. 449', '1957/03/22', '2025/05/03 20:31:22.575');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (41, 'Christop', 'Pelayo', 'w.zelaya@quillpost.co.uk', 'Arrochar', 'de Haanweg 229', '1996/09/24', '2025/04/01 23:15:06.309');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (42, 'Georgianna', 'Lucero', 'q.zambrano@inboxly.co.uk', 'Ukiah', 'Max-Scheler-Str. 29', '1974/12/16', '2026/08/06 13:23:01.333');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (43, 'Elaina', 'Jacobs', 'l.maldonado@mailharbor.com.au', 'Atoka', 'Bajada Clemente Cuellar Olivera 23', '1974/11/13', '2024/08/28 14:06:51.417');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (44, 'Vince', 'Block', 'b.stokes@notewire.it', 'Kirkland', 'Fliederweg 334', '1994/01/12', '2024/03/15 22:48:07.343');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (45, 'Rick', 'Soria', 'd.luevano@relaybox.com.sg', 'Port Saint John', 'Elisepark 156', '1984/10/27', '2025/09/09 08:27:00.571');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (46, 'Camila', 'Scholten', 'm.bonilla@owlpost.cz', 'Stanhope', 'Am Neuenhof 181', '1961/02/26', '2026/04/13 01:37:27.630');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (47, 'Mels', 'Mayert', 'y.meraz@swiftmail.co.za', 'Marmet', 'Parque Mercedes 115', '1980/02/25', '2026/05/21 15:48:27.922');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (48, 'Forrest', 'Narváez', 'f.soria@box.quillpost.hr', 'Arco', 'A.-W.-v.-Hofmann-Str. 149', '1989/02/09', '2024/02/08 19:11:40.009');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (49, 'Garth', 'Salgado', 'r.molina@mailtrail.br', 'Grantley', 'Park Street 392', '1990/03/05', '2025/10/09 07:55:08.270');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (50, 'Taya', 'Abernathy', 's.valenzuela@sendpoint.cl', 'Plano', 'Voie Royale 414', '1981/01/10', '2026/07/02 15:43:33.181');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (51, 'Melvin', 'Wuckert', 'c.verduzco@postbox.ru', 'Falls Church', 'Verhaegheweg 139', '1984/01/16', '2026/06/10 15:04:26.328');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (52, 'Derrick', 'Camacho', 'a.delrio@box.quillpost.hu', 'Port Jervis', 'Subida Barbara Gómez Calvillo 481', '1986/03/16', '2026/02/13 00:40:46.437');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (53, 'Ludwig', 'Runolfsson', 'v.acevedo@postridge.tv', 'Woodbine', 'Angus Island 233', '1962/04/06', '2026/01/27 18:29:49.161');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (54, 'Mina', 'Urrutia', 'i.jaimes@postridge.mn', 'Mulino', 'van der Venweg 327', '1999/05/21', '2026/09/09 23:08:11.820');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (55, 'Diana', 'Reynolds', 'j.gutierrez@dropletter.com.br', 'Brookwood', 'Central Street 246', '1995/10/08', '2024/11/25 22:43:14.035');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (56, 'Adelia', 'McLaughlin', 'b.russel@quillpost.hr', 'Madrid', 'Saarlauterner Str. 447', '1987/07/23', '2026/03/15 10:10:28.961');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (57, 'Mariano', 'Schuster', 'n.sanabria@mailmeadow.in', 'Byrnes Mill', 'Hazesstraat 320', '1988/06/09', '2025/02/06 19:57:38.596');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (58, 'Karlijn', 'Grady', 'x.palacios@mailtrail.to', 'Mayo', 'Galerie Zakariya 310', '1976/04/08', '2025/01/03 01:14:32.750');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (59, 'Brayan', 'O''Connell', 'y.navarro@inboxhaven.com.ar', 'Lely Resort', 'Camino Juan Carlos Rolón Arevalo 451', '2003/03/04', '2025/02/15 14:29:32.498');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (60, 'Ruby', 'Conn', 's.palomo@letterbay.net', 'Carville', 'Voie Milhan 218', '1971/05/27', '2025/11/19 10:32:03.313');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (61, 'Selena', 'Nader', NULL, 'Calumet City', 'Khan Road 280', '1990/10/11', '2024/05/27 19:47:43.291');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (62, 'Emiliano', 'Polanco', 'z.collado@postridge.com.ar', 'Basin', 'Stewart Manor 487', '1991/05/07', '2024/02/12 13:19:32.718');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (63, 'Rosa', 'Delrío', 'r.casillas@web.postbox.it', 'Spencerville', 'West Loop 254', '1959/08/24', '2024/07/01 23:12:42.157');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (64, 'Izzy', 'Orozco', 'v.padron@postbox.com.au', 'Panhandle', 'Voie Mouffetard 52', '1964/07/19', '2025/06/09 00:30:33.077');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (65, 'Ana', 'Castro', 'i.pagan@mailpier.com.au', 'Osceola', 'Boyle Crest 38', '1986/11/17', '2026/12/13 01:03:18.527');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (66, 'Ayla', 'Treviño', 'j.delacruz@courierly.gr', 'Veradale', 'Arrabal Federico Barragán Haro 316', '1987/04/05', '2025/10/24 12:19:23.799');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (67, 'Camron', 'Reséndez', NULL, 'Cedar Hill', 'Riley Street 242', '1950/09/11', '2026/08/04 04:24:44.535');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (68, 'Markus', 'Tromp', 'r.hudson@postcove.org', 'Moulton', 'Parque Cristina Puga de Anda 332', '1992/09/26', '2025/08/13 23:41:18.768');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (69, 'Beryl', 'Mohr', 'i.salcedo@box.quillpost.com', 'Poplarville', 'Hermanspark 225', '1978/05/26', '2026/01/31 18:39:16.069');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (70, 'Berend', 'Escobar', 'r.ceja@box.quillpost.hu', 'Gibson City', 'Ramal María del Carmen 364', '1983/02/08', '2026/08/29 14:27:26.090');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (71, 'Mia', 'van der Ven', 'j.connelly@postwave.cz', 'De Leon', 'Schillerstr. 104', '1963/08/25', '2026/10/10 12:26:06.442');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (72, 'Twan', 'Cartwright', 'v.oreilly@pigeonpost.co.za', 'Lakin', 'Explanada Jacobo 468', '1989/05/23', '2024/12/30 11:47:07.861');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (73, 'Liv', 'Bergnaum', 't.escobar@parcelnet.com.sg', 'Elmer', 'Young Track 259', '2001/11/30', '2026/02/01 18:40:11.854');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (74, 'Jack', 'Arevalo', 'u.lesch@postbox.org', 'Cutlerville', 'Carretera Felipe Peña Trujillo 420', '1989/06/17', '2024/02/26 21:45:30.244');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (75, 'Jeanie', 'Olson', 'n.almaraz@relaybox.gr', 'Cylburn', 'Luca Drive 135', '1964/07/17', '2026/02/09 09:12:28.100');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (76, 'Gilberto', 'Emard', 'n.tirado@inboxhaven.is', 'Montana City', 'Gerichtsstr. 313', '1987/02/20', '2024/04/18 06:04:56.307');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (77, 'Rosalyn', 'Miranda', 'v.willemsen@swiftmail.com.mx', 'Martin', 'Luca Summit 217', '1985/10/13', '2026/01/11 15:12:22.748');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (78, 'Henry', 'Duarte', 'g.bartell@postwave.com.mx', 'Lido Beach', 'Janneplein 103', '1982/12/30', '2026/05/26 08:27:34.822');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (79, 'Douwe', 'Kihn', 'd.wintheiser@letterloft.in', 'Sikeston', 'Tower Road 404', '2001/05/09', '2024/07/20 19:30:24.442');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (80, 'Maurine', 'Pfeffer', 'y.cornejo@postcove.is', 'Union City', 'Hannelaan 62', '2004/08/25', '2025/05/17 04:57:52.243');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (81, 'Bennett', 'Rogahn', NULL, 'Brownwood', 'Gabriella Run 107', '1950/07/05', '2026/04/08 02:49:46.212');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (82, 'Marc', 'van de Velden', 't.gracia@postwave.net', 'North Fort Myers', 'Porte de la Fontaine 468', '1953/12/23', '2025/02/13 10:56:30.876');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (83, 'Lieze', 'Montaño', 'j.orta@mailcrate.fr', 'Jefferson', 'Christopher Pass 83', '1979/12/07', '2026/02/06 08:11:47.518');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (84, 'Brenden', 'Gleichner', 'f.bravo@mailridge.co.uk', 'La Vernia', 'Rheinallee 496', '1983/10/22', '2026/10/19 23:36:25.337');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (85, 'Bridie', 'Vega', 'e.figueroa@quillpost.tv', 'Cotuit', 'Prolongación Alejandra 459', '1952/09/18', '2025/02/25 12:49:10.679');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (86, 'Erika', 'Deleón', 'q.olivares@owlpost.it', 'Sparkill', 'Simonpark 398', '1972/04/23', '2024/10/13 13:05:35.183');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (87, 'Victor', 'Dietrich', 'l.escobar@inboxly.co.za', 'Lawnside', 'Daniplantsoen 9', '1975/03/22', '2024/01/21 06:43:03.627');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (88, 'Ava', 'Green', 'd.terrazas@postbox.mn', 'Wisconsin Rapids', 'Allée Schulist 239', '1987/05/29', '2024/06/30 23:52:11.184');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (89, 'Bobby', 'Romo', 'r.moya@swiftmail.co.kr', 'Fox Farm-College', 'Petite rue Roux 45', '1966/10/24', '2026/01/12 07:54:19.487');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (90, 'Creola', 'Curiel', 'j.raya@postbox.au', 'Port Edwards', 'Bajada Víctor 423', '1966/09/22', '2025/02/25 22:05:26.839');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (91, 'Meghan', 'Oquendo', 'q.perales@mailbeam.info', 'Sitka', 'Barranco Elsa Duarte Casarez 365', '1970/02/23', '2024/01/09 08:46:10.283');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (92, 'Henry', 'Soria', 'e.krajcik@sendpoint.it', 'Nicholasville', 'Solar Cristina Nava Quintanilla 470', '1987/08/25', '2026/02/02 15:58:06.548');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (93, 'Owen', 'Santana', 't.hauck@mailorbit.fr', 'Teague', 'Imogen Mall 119', '1960/12/22', '2024/09/25 06:26:30.010');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (94, 'Seff', 'Ávalos', 'p.cordero@mailorbit.au', 'Lower Pawaa', 'Unstrutstr. 207', '1980/11/13', '2025/01/12 20:08:56.111');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (95, 'Glenn', 'Ornelas', 'd.baez@letterloft.fr', 'Tuolumne City', 'Hofmandijk 71', '1997/06/08', '2025/08/17 21:10:31.266');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (96, 'Armand', 'Pineda', 'f.schuppe@lettercloud.net', 'Country Knolls', 'Young Parade 364', '1951/06/06', '2026/04/27 08:05:10.364');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (97, 'Yasin', 'O''Reilly', 'w.aviles@mailmeadow.mn', 'Beaufort', 'Extrarradio Julio 274', '1980/11/09', '2025/11/07 06:43:12.098');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (98, 'Estevan', 'Cornejo', NULL, 'Maple Grove', 'Fayenlaan 481', '1982/03/12', '2025/07/18 19:27:40.683');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (99, 'Erika', 'Delatorre', 'r.johnston@owlpost.com.ar', 'Farrell', 'Maredijk 178', '1988/03/10', '2026/03/01 06:48:47.684');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (100, 'Romy', 'Nava', 's.navarro@mailnest.is', 'Daly City', 'Vesperdijk 36', '1982/10/13', '2026/06/13 13:33:11.662');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (101, 'Casimer', 'Verbeek', 'j.venegas@postbox.co.kr', 'Airville', 'Passage Saint-Honoré 151', '1955/06/15', '2024/12/08 00:32:55.957');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (102, 'Salomë', 'Stark', 'u.schmidt@postridge.it', 'Bostonia', 'Stefweg 92', '1981/12/06', '2025/09/28 03:52:12.673');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (103, 'Tomasa', 'Becerra', 'k.osinski@mailnest.co.uk', 'Yulee', 'Poblado Carla 376', '1963/04/04', '2025/02/08 19:23:46.242');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (104, 'Donna', 'Janssen', 'i.stark@swiftmail.br', 'South Beloit', 'Passage Eliza 248', '1982/09/05', '2025/06/09 21:51:24.065');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (105, 'Walter', 'Evers', 's.maas@mailnest.hu', 'Bakersville', 'Passage Monsieur-le-Prince 277', '1996/09/14', '2026/12/26 01:18:48.598');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (106, 'Alysha', 'Duarte', 'w.sevilla@letterhub.de', 'Reynoldstown', 'Chapel Close 389', '1998/09/16', '2026/02/04 20:04:42.542');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (107, 'Mohammed', 'Bashirian', 'q.thijs@maildock.info', 'Leisure Village East', 'Colegio Clemente 103', '1959/07/01', '2025/10/02 05:04:05.496');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (108, 'Kayla', 'Valdez', NULL, 'Merrifield', 'Entrada Joaquín Montes Espinosa de los Monteros 140', '1995/06/02', '2026/12/06 00:25:22.421');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (109, 'Denise', 'Gerhold', 'o.rolfson@postwave.au', 'Sunset Beach', 'Silkepark 84', '1983/02/13', '2025/02/01 12:48:48.534');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (110, 'Feline', 'Morar', NULL, 'Terre du Lac', 'Mercado Clara 380', '1997/05/08', '2025/05/18 23:59:29.736');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (111, 'Jerod', 'Blanda', 'z.delagarza@swiftmail.cl', 'Mililani Town', 'S College Street 418', '1993/08/29', '2024/03/29 18:04:31.469');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (112, 'Douglas', 'Michiels', 't.salcido@swiftmail.com', 'Gates Mills', 'S Center Street 73', '1962/09/30', '2025/05/27 22:37:03.534');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (113, 'Dexter', 'Hartman', 'j.koss@lettercloud.info', 'Ledyard', 'Bode Boulevard 373', '1988/01/02', '2025/01/21 05:12:40.299');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (114, 'Agustina', 'Durgan', 'l.vaca@web.postbox.br', 'Red Hook', 'Masía Marco Antonio 144', '1995/02/02', '2025/04/03 08:54:32.938');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (115, 'Elsa', 'Cavazos', 'x.sipes@owlpost.co.jp', 'Carrizozo', 'Jakobistr. 102', '2004/02/03', '2025/11/19 21:27:21.433');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (116, 'Trystan', 'Alonso', 'c.bustos@mailvale.co.kr', 'Fruitport', 'Nathanpark 52', '1989/09/29', '2025/09/01 20:57:18.974');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (117, 'Elisa', 'Wilkinson', 'b.aguirre@mailwharf.au', 'Carriere', 'Escalinata Mario 434', '1998/01/19', '2025/11/01 08:58:30.587');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (118, 'Freeman', 'Camacho', 'k.casper@relaybox.to', 'Union Hill-Novelty Hill', 'Place de la Huchette 120', '2005/09/28', '2024/11/28 10:05:29.322');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (119, 'Opal', 'Fajardo', 's.linares@postwave.gr', 'Columbiana', 'Jaimystraat 454', '1974/11/18', '2026/10/15 16:52:03.616');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (120, 'Sara', 'Christiansen', 'v.estrada@relaybox.co.jp', 'North York', 'Lakin Circle 174', '1953/01/21', '2025/01/01 03:16:26.512');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (121, 'Nestor', 'González', 'd.lehner@mailmeadow.info', 'Mars Hill', 'Chapel Hill 474', '1971/06/27', '2025/11/12 09:32:28.682');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (122, 'Zoila', 'West', 'o.metz@relaybox.com.sg', 'Southern Gateway', 'Extrarradio Marta 89', '1955/06/03', '2026/11/30 13:27:19.320');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (123, 'Parker', 'Ratke', 'j.kirlin@notebay.ch', 'Taos', 'Adolf-Kaschny-Str. 406', '1987/03/30', '2026/10/25 23:05:12.978');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (124, 'Bernardo', 'van der Ven', 's.boyer@sendwise.com.sg', 'Enterprise', 'Rat-Deycks-Str. 244', '1988/08/10', '2026/09/02 09:57:33.880');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (125, 'Junayd', 'Apodaca', 'b.parra@inboxly.co.kr', 'Howland Center', 'Aldea Gregorio 47', '1974/01/10', '2025/05/11 21:39:16.945');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (126, 'Cicero', 'Nájera', 'y.cervantez@mailcrate.net', 'Parkview/Woodbrook', 'Voie des Lombards 385', '1970/03/28', '2024/05/27 20:51:21.081');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (127, 'Alicia', 'Hayes', 'd.heller@postfield.is', 'Grabill', 'Darcy Track 265', '1997/10/08', '2025/06/14 05:49:39.591');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (128, 'Huub', 'Becker', 'l.huel@mailtrail.jp', 'Olympia', 'Valentinogracht 387', '1965/01/23', '2025/05/09 07:20:06.280');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (129, 'Lonnie', 'Ledner', 'k.stoltenberg@mailtrail.cl', 'Oronoco', 'Impasse Saint-Bernard 98', '1955/07/05', '2026/06/29 12:59:52.171');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (130, 'Ivo', 'Padrón', 'a.leiva@owlpost.co.kr', 'Shingletown', 'Robbelaan 433', '2001/10/14', '2026/10/11 14:05:03.070');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (131, 'Amelia', 'Dibbert', NULL, 'Young America (historical)', 'Puerta Carles 107', '1979/01/26', '2024/08/10 07:20:34.814');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (132, 'Avis', 'Bijl', 'v.brouwer@inkpost.net', 'Marina', 'Erlenweg 418', '2002/02/15', '2024/10/16 14:19:32.924');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (133, 'Will', 'Ferrer', 'y.cintron@mailbeam.com', 'Hazardville', 'Mariedijk 111', '2002/03/20', '2024/02/07 16:42:35.627');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (134, 'Lonzo', 'Zieme', 's.bakker@lettercloud.net', 'Wymore', 'Square Koch 269', '1994/06/05', '2025/04/22 04:10:01.921');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (135, 'Nore', 'Zijlstra', 'l.arteaga@postwave.in', 'Lecompte', 'Kaatdreef 379', '1989/08/17', '2024/07/09 05:56:53.087');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (136, 'Eloisa', 'Aponte', 'f.fahey@notebay.net', 'Lancaster Mill', 'Grange Avenue 397', '2001/04/24', '2024/06/26 05:29:08.561');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (137, 'Katelyn', 'Sanabria', 'o.lubowitz@maildock.com', 'Hays', 'Place Da silva 352', '1970/03/19', '2025/10/21 13:26:23.138');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (138, 'Melvina', 'Durán', 't.benavidez@courierly.tk', 'Oostburg', 'E Main Street 19', '2003/02/16', '2024/05/11 14:10:37.407');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (139, 'Chase', 'Leal', 'k.aleman@relaybox.hr', 'Antelope', 'Torrente Óscar 279', '1992/04/08', '2025/10/13 04:41:18.270');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (140, 'Louisa', 'Rodríguez', 'm.vanloon@quillpost.ru', 'Morrow', 'Place Cantersteen 439', '1991/07/28', '2025/09/09 08:56:44.323');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (141, 'Vernon', 'Arteaga', 'i.gaitan@mailcrate.tk', 'Madrid', 'Skye Station St 381', '1996/04/13', '2025/01/31 22:41:36.105');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (142, 'Carolina', 'Montemayor', 'c.reyna@letterloft.co.za', 'Rexburg', 'Passage d''Alésia 54', '1970/03/29', '2025/02/08 11:40:47.302');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (143, 'Frances', 'Barton', 'm.bos@inboxhaven.fr', 'Milroy', 'Kleingansweg 439', '1971/03/21', '2024/01/10 14:19:30.293');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (144, 'Manuel', 'Larson', 'p.palacios@postwave.com.br', 'Kuakini', 'Thompson Parkway 255', '1958/09/03', '2025/03/15 15:49:33.555');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (145, 'Ines', 'Vink', 'p.stanton@mailnest.com', 'Edgar', 'Elinedreef 271', '2002/04/29', '2026/05/22 04:41:59.422');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (146, 'Rollin', 'Banda', 'q.manzanares@lettercloud.jp', 'Monmouth', 'Place Saint-Honoré 246', '1999/11/26', '2024/07/19 22:45:52.390');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (147, 'Jarrod', 'Turner', 'e.schumm@sendwise.br', 'Conneaut', 'Puerta Barbara 128', '1986/06/07', '2026/03/04 19:33:20.835');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (148, 'Raina', 'Braun', 'c.lemmens@mailwharf.it', 'Manning', 'Mitchell View Rd 260', '2003/06/30', '2026/08/28 18:11:02.631');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (149, 'Aleen', 'Paredes', 'u.bode@mailgrove.hr', 'Thomaston', 'Caserio Isabela Almaráz Huerta 492', '1966/09/28', '2025/04/12 19:37:35.536');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (150, 'Rylee', 'Laureano', 'w.murphy@quillpost.co.jp', 'New Stanton', 'Kuijperspark 188', '1984/02/11', '2025/11/14 08:27:26.678');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (151, 'Alyson', 'Pagac', 'c.prosacco@notebay.com.au', 'Milton-Freewater', 'Hanneplein 280', '1967/02/13', '2025/02/12 15:01:00.612');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (152, 'Dylan', 'Reynoso', 'y.muro@mailridge.cl', 'Palmer Lake', 'Larson Track 108', '1967/07/16', '2024/03/15 21:00:55.659');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (153, 'Lyam', 'McClure', 's.salgado@relaybox.co.kr', 'Christiansburg', 'Jaxonstraat 451', '1997/11/30', '2025/02/26 23:34:39.642');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (154, 'Cleve', 'Gibson', NULL, 'Columbus Junction', 'Ronda Isabel 156', '2004/12/08', '2024/01/23 12:39:34.282');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (155, 'Alessandra', 'Valadez', 'j.vanveen@mailspring.au', 'Rison', 'Wilkinson Trail 256', '1997/09/11', '2025/12/17 06:18:12.924');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (156, 'Loyce', 'Banda', NULL, 'Lander', 'Linadreef 304', '1957/09/06', '2026/05/12 12:26:58.086');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (157, 'Trever', 'Klein', 't.ulibarri@stampline.org', 'Hudsonville', 'Alexander Circle 294', '2002/05/04', '2025/02/04 18:18:45.801');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (158, 'Judith', 'Madrigal', 'v.godinez@mailnest.it', 'Whitmire', 'Otto-Wels-Str. 342', '1995/12/29', '2025/12/16 21:03:02.818');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (159, 'Mateo', 'de Vos', 'f.mertz@mailbrook.co.jp', 'Forest Heights', 'Claesdreef 488', '1983/11/16', '2026/10/17 19:16:35.977');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (160, 'Kyan', 'Trujillo', 'd.murillo@mailorbit.com.sg', 'Zanesville', 'Driessenplantsoen 134', '1961/10/20', '2026/01/02 05:33:36.390');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (161, 'Novan', 'Rincón', NULL, 'Burkburnett', 'Bernhard-Lichtenberg-Str. 315', '1955/05/17', '2024/12/07 16:45:53.256');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (162, 'Chance', 'Lugo', NULL, 'Falls Church', 'Alicestraat 68', '1990/09/08', '2024/07/02 05:09:36.791');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (163, 'Maiya', 'Candelaria', 'f.vallejo@courierly.com', 'Lenox', 'Place Marcadet 42', '1952/03/23', '2025/05/21 08:10:57.209');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (164, 'Ethan', 'McGlynn', 'a.arteaga@inkpost.cl', 'Hedwig Village', 'Madslaan 290', '1960/08/25', '2024/03/25 07:57:11.977');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (165, 'Ryan', 'Amador', 'y.gibson@postlane.se', 'Moss Bluff', 'de Graafpark 128', '1986/04/03', '2024/11/14 07:34:24.021');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (166, 'Asha', 'Rath', 't.crooks@postbox.co.jp', 'Edina', 'Allée des Bouchers 68', '1973/01/18', '2025/11/23 21:09:47.213');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (167, 'Maas', 'Nader', 'l.schiller@swiftmail.br', 'Napoleonville', 'The Maltings 464', '2003/04/07', '2025/02/23 01:46:49.763');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (168, 'Neil', 'Altenwerth', 'l.espinoza@mailorbit.to', 'Forked River', 'Nelson Road 472', '1972/09/29', '2025/03/18 08:46:32.320');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (169, 'Naoufal', 'van Beek', 'v.vazquez@quillpost.ch', 'Arapaho', 'Haileylaan 224', '1999/09/16', '2025/05/04 17:35:04.991');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (170, 'Lieke', 'Arroyo', NULL, 'Ransom Canyon', 'Hansen Knoll 26', '1971/06/07', '2026/06/18 17:28:08.533');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (171, 'Fleur', 'Tirado', 'i.mascarenas@owlpost.tk', 'Sparrow Bush', 'Place du Finistère 254', '1954/08/16', '2024/07/16 00:33:35.013');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (172, 'Laury', 'Correa', 'o.schneider@box.quillpost.in', 'Helena Valley West Central', 'Elleplantsoen 432', '1971/05/16', '2026/11/11 16:28:22.482');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (173, 'Ties', 'Bogisich', 'n.johnston@mailpier.net', 'Hayfork', 'Mill Road 498', '1988/01/10', '2025/07/31 12:59:12.683');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (174, 'Nash', 'Grimes', 'z.espinosa@lettercloud.co.za', 'Wilton', 'Arrabal Federico Barragán Haro 414', '1975/07/10', '2026/07/22 15:53:38.781');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (175, 'Theresa', 'Quintanilla', NULL, 'Mount Wolf', 'Impasse de la Victoire 140', '1957/03/14', '2024/01/01 09:59:00.469');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (176, 'Brayan', 'Valles', 'g.hessel@mailvale.to', 'Cane Savannah', 'Apartamento Rebeca Tovar Hidalgo 54', '1968/05/23', '2024/03/01 00:59:25.343');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (177, 'Zef', 'Boyle', 'f.amaya@mailbrook.tk', 'Van Alstyne', 'Aldea José Luis Lucero Medina 102', '1952/02/16', '2026/12/09 14:20:27.153');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (178, 'Elwyn', 'Emard', 'g.meza@stampline.br', 'Big Timber', 'Huerta Cristóbal Ortega Griego 166', '1995/03/07', '2025/02/28 13:47:14.280');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (179, 'Felicity', 'Predovic', 'c.dooley@postcove.tk', 'New Britain', 'Reusrather Str. 150', '1997/08/22', '2025/07/09 14:46:33.362');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (180, 'Gilbert', 'Díaz', NULL, 'Ford Heights', 'Hazesweg 440', '1993/09/13', '2024/08/22 07:51:39.750');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (181, 'Thijmen', 'Wyman', 's.stroman@postbox.in', 'Browns Lake', 'Violet Station St 233', '1977/11/28', '2025/09/13 18:29:13.512');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (182, 'Christop', 'Solano', 'h.hoeger@dropletter.jp', 'Mound Bayou', 'King Street 262', '1980/03/25', '2024/11/01 02:40:20.603');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (183, 'Lizzy', 'Naranjo', 'q.stamm@mailpier.co.za', 'Sacaton', 'Fleurweg 180', '1955/07/05', '2026/09/20 09:11:21.579');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (184, 'Casimir', 'Rosenbaum', 'm.oosterhuis@mailbeam.co.za', 'Paradis', 'Münzstr. 417', '1962/01/26', '2025/12/24 19:56:09.012');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (185, 'Margaretta', 'Muñiz', 'c.alba@mailwharf.com.au', 'Holliston', 'Jannagracht 431', '1999/01/10', '2026/01/20 12:17:21.746');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (186, 'Daren', 'Adame', 'v.oconner@pigeonpost.co.za', 'Mountain Green', 'Terrenos Maica Batista Naranjo 298', '1974/11/10', '2024/03/14 23:54:03.897');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (187, 'Caden', 'Stark', 'u.vandewal@postbox.au', 'Bluewell', 'Sección Marcos 143', '1979/09/18', '2026/11/22 06:55:30.116');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (188, 'Lorenz', 'Briones', NULL, 'Cold Spring Harbor', 'Church Walk 308', '1995/09/19', '2025/01/03 12:27:07.290');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (189, 'Addie', 'Calderón', 'm.escalante@mailbrook.com.au', 'Clintonville', 'The Green 407', '1955/06/11', '2024/06/05 06:00:49.037');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (190, 'Rick', 'Orozco', 'e.florez@mail.kestrel.br', 'Hot Sulphur Springs', 'Mercado Daniel Zapata Parra 153', '1953/09/24', '2026/01/23 03:40:41.508');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (191, 'Maximo', 'Alva', 'k.oreilly@web.postbox.com', 'Quail Valley', 'Renéeweg 363', '1982/01/11', '2026/06/14 23:19:43.988');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (192, 'Julie', 'Bode', 't.boyle@postwave.ru', 'Lake Charles', 'Parvis Shirley 15', '1975/03/28', '2024/11/29 03:39:25.025');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (193, 'Axel', 'Rojas', 'l.puga@quillpost.net', 'Lenoir', 'Colegio Gregorio Paz Treviño 402', '1986/07/30', '2024/10/19 15:12:16.745');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (194, 'Keshaun', 'Saiz', NULL, 'Covina', 'Annaweg 471', '2003/02/09', '2026/08/17 05:27:25.009');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (195, 'Gretchen', 'Granados', 'e.langworth@postridge.com.sg', 'Dulac', 'Passage Pastourelle 453', '1991/04/20', '2026/08/21 08:34:51.410');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (196, 'Vilma', 'Hane', 'x.bravo@dropletter.com.mx', 'Finley', 'Antoniplantsoen 85', '1958/03/06', '2025/06/22 21:44:18.199');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (197, 'Rafael', 'van der Wal', 'g.fritsch@mailridge.co.za', 'North Eastham', 'Lugar Iván 444', '2003/04/11', '2026/09/24 09:12:13.275');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (198, 'Jamal', 'Schimmel', 'c.lynch@mailcrate.hu', 'Saint Pete Beach', 'Ferrocarril Fernando 296', '1972/04/01', '2025/09/20 17:31:58.543');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (199, 'Elmira', 'Ulibarri', 's.puente@mailorbit.fr', 'Crockett', 'Mercado Gerardo Salcido Luevano 171', '1979/10/02', '2025/12/26 02:25:04.848');
insert into CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, CREATED)
values (200, 'Electa', 'Mulder', 'a.okon@sendpoint.is', 'East Brookfield', 'Jaycepark 215', '1964/07/30', '2024/07/23 17:58:50.903');
COMMIT;
/*
  Generating 50 rows for table/view: PRODUCT
*/
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (1, 17, 'DB-01870', 'Conroy - Dickens model 001', 320.22, NULL, False);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (2, 2, 'KP-79002', 'Satterfield-Robel - Ziemann model 002', 485.62, NULL, False);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (3, 14, 'XG-91094', 'Glover and Sons model 003', 25.84, NULL, True);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (4, 17, 'KC-56895', 'Casper - Gleason model 004', 170.09, NULL, False);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (5, 15, 'AP-82304', 'Rolfson - Schaden model 005', 254.61, NULL, True);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (6, 4, 'HA-00857', 'Ortiz - Runte model 006', 179.31, NULL, False);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (7, 3, 'HQ-06955', 'Roob LLC model 007', 244.21, NULL, False);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (8, 18, 'NH-25636', 'Gibson, Bahringer and McLaughlin model 008', 172.06, NULL, True);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (9, 8, 'OM-41776', 'Tromp, Funk and Jones model 009', 29.72, NULL, False);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (10, 8, 'GE-43793', 'Yundt, Kuvalis and Cremin model 010', 442.16, NULL, True);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (11, 3, 'HX-75517', 'Spencer - Strosin model 011', 429.22, NULL, True);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (12, 2, 'WJ-27078', 'Bayer Inc model 012', 294.57, NULL, False);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (13, 5, 'JX-87751', 'Schaden, McDermott and Kuvalis model 013', 470.52, NULL, True);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (14, 6, 'TW-58681', 'Labadie - Kuhlman model 014', 414.53, NULL, True);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (15, 17, 'OF-83319', 'White Group model 015', 40.25, NULL, True);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (16, 19, 'GT-14483', 'Welch, Rutherford and O''Conner model 016', 98.23, NULL, True);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (17, 7, 'WG-11418', 'Berge - Douglas model 017', 311.54, NULL, True);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (18, 9, 'SZ-24361', 'Spencer - Strosin model 018', 486.02, NULL, False);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (19, 19, 'LD-14098', 'Gerhold - Koss model 019', 414.86, NULL, True);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (20, 4, 'BP-02086', 'Larson and Sons model 020', 148.88, NULL, False);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (21, 18, 'LH-12827', 'Ruecker, Huels and Mayer model 021', 47.15, NULL, True);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (22, 6, 'UB-23795', 'Kovacek, Gottlieb and Gerlach model 022', 357.36, NULL, False);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (23, 15, 'PK-90275', 'Hansen LLC model 023', 239.48, NULL, False);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (24, 6, 'TH-96992', 'Senger - Turcotte model 024', 135.27, NULL, True);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (25, 19, 'ZU-30082', 'Schaden Inc model 025', 377.09, NULL, True);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (26, 15, 'JP-06083', 'Runte Inc model 026', 14.95, NULL, False);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (27, 19, 'AS-49489', 'Dickens and Sons model 027', 230.86, NULL, False);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (28, 13, 'YA-21274', 'Casper Inc model 028', 339.95, NULL, True);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (29, 6, 'AC-31852', 'Kovacek - Deckow model 029', 432.16, NULL, True);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (30, 20, 'DC-33547', 'Kunze - Brown model 030', 288.72, NULL, True);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (31, 16, 'NT-14171', 'Kuhic, Heaney and Price model 031', 319.14, NULL, False);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (32, 5, 'RW-69578', 'Brekke Group model 032', 451.8, NULL, False);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (33, 2, 'PB-11120', 'Glover Group model 033', 91.91, NULL, True);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (34, 20, 'BB-38100', 'Rosenbaum - Rosenbaum model 034', 287.81, NULL, False);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (35, 15, 'PQ-01483', 'Hackett Inc model 035', 193.95, NULL, True);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (36, 10, 'RD-87398', 'Emard, Terry and Gusikowski model 036', 312.78, NULL, False);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (37, 9, 'XO-02228', 'Champlin and Sons model 037', 351.67, NULL, False);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (38, 17, 'EB-96821', 'Ferry LLC model 038', 111.4, NULL, False);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (39, 8, 'GL-42910', 'Walsh and Sons model 039', 227.15, NULL, True);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (40, 1, 'NF-76113', 'Huels-Mante - Carroll model 040', 329.83, NULL, True);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (41, 2, 'QT-37607', 'Ryan - Marks model 041', 311.9, NULL, True);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (42, 7, 'DC-51719', 'Rau Inc model 042', 390.54, NULL, True);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (43, 14, 'EQ-12147', 'Flatley - Jacobs model 043', 409.77, NULL, True);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (44, 7, 'OJ-65831', 'Roob - Emmerich model 044', 405.87, NULL, False);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (45, 18, 'YH-49670', 'Yundt, Kuvalis and Cremin model 045', 466.15, NULL, False);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (46, 8, 'HA-59929', 'Bode - Turner model 046', 321.77, NULL, False);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (47, 10, 'EK-51565', 'Leuschke, Mayert and Rau model 047', 55.56, NULL, True);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (48, 3, 'VS-51676', 'D''Amore, Mosciski and Leffler model 048', 360.53, NULL, True);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (49, 5, 'AO-62345', 'Doyle - Medhurst model 049', 131.97, NULL, True);
insert into PRODUCT (ID, CATEGORY_ID, CODE, NAME, PRICE, DESCRIPTION, ACTIVE)
values (50, 20, 'FB-31305', 'Kirlin - Hegmann model 050', 469.04, NULL, False);
COMMIT;
/*
  Generating 300 rows for table/view: ORDERS
*/
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (1, 198, '2026/10/03 01:57:18.070', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (2, 173, '2026/12/20 13:08:39.088', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (3, 60, '2026/02/02 13:54:53.450', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (4, 60, '2024/11/18 13:07:40.934', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (5, 151, '2026/04/15 17:04:38.718', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (6, 149, '2026/09/02 18:37:43.782', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (7, 157, '2026/01/27 13:18:26.111', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (8, 128, '2026/09/07 02:34:58.235', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (9, 147, '2025/04/04 15:10:42.482', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (10, 78, '2025/06/23 16:13:00.054', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (11, 85, '2026/09/07 12:52:57.824', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (12, 164, '2025/12/14 21:10:57.741', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (13, 165, '2025/02/04 13:14:47.807', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (14, 25, '2026/04/16 20:14:40.345', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (15, 108, '2025/09/01 14:28:19.879', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (16, 154, '2026/06/15 22:39:35.032', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (17, 12, '2026/11/29 15:09:38.602', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (18, 119, '2024/12/20 19:35:50.507', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (19, 144, '2026/05/14 14:36:25.298', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (20, 17, '2024/06/20 17:36:45.324', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (21, 197, '2024/04/09 07:17:46.004', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (22, 49, '2025/01/28 16:23:26.503', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (23, 165, '2026/03/24 03:58:09.327', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (24, 191, '2026/01/11 16:39:26.942', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (25, 56, '2024/03/21 16:33:57.017', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (26, 12, '2026/10/13 21:20:33.529', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (27, 146, '2026/03/04 00:46:38.925', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (28, 174, '2024/06/16 15:46:11.226', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (29, 155, '2025/09/11 17:54:10.412', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (30, 73, '2025/06/14 20:49:57.369', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (31, 115, '2026/05/15 01:06:41.172', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (32, 190, '2026/08/07 14:48:33.416', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (33, 22, '2026/04/12 06:10:39.473', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (34, 137, '2026/02/10 02:38:46.159', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (35, 99, '2025/09/07 17:10:25.610', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (36, 12, '2024/10/31 12:14:14.148', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (37, 146, '2026/12/07 19:33:10.316', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (38, 180, '2026/10/15 07:24:36.123', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (39, 185, '2024/11/22 14:29:20.514', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (40, 23, '2025/10/02 15:00:59.631', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (41, 177, '2026/03/09 21:16:38.259', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (42, 56, '2026/06/25 04:42:45.221', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (43, 20, '2025/05/28 15:02:25.435', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (44, 40, '2025/02/03 06:42:12.310', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (45, 180, '2025/11/16 02:54:55.846', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (46, 21, '2024/03/17 16:54:44.353', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (47, 57, '2025/02/05 09:20:39.598', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (48, 78, '2026/04/12 08:43:23.954', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (49, 171, '2026/06/06 00:00:58.901', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (50, 182, '2024/05/28 01:38:01.749', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (51, 161, '2025/07/09 16:27:42.007', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (52, 84, '2026/09/17 09:50:13.051', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (53, 83, '2026/04/28 23:13:06.366', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (54, 125, '2025/08/10 11:57:07.160', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (55, 3, '2026/07/12 06:56:50.185', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (56, 120, '2025/08/20 18:47:30.974', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (57, 106, '2026/03/01 03:47:33.818', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (58, 21, '2024/03/23 01:15:46.711', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (59, 142, '2024/02/20 03:44:12.972', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (60, 122, '2024/03/18 15:09:45.400', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (61, 25, '2026/07/07 20:37:23.779', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (62, 168, '2026/10/24 07:50:30.306', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (63, 124, '2025/03/03 03:58:13.501', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (64, 13, '2025/02/19 05:22:38.858', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (65, 22, '2024/06/21 19:37:31.390', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (66, 171, '2026/02/18 14:05:24.455', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (67, 2, '2026/12/10 12:45:17.229', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (68, 194, '2024/12/08 06:56:04.382', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (69, 56, '2026/07/30 12:36:00.383', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (70, 6, '2025/12/19 23:28:06.072', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (71, 105, '2025/02/01 23:51:46.878', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (72, 104, '2025/10/16 23:48:10.547', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (73, 189, '2024/07/15 14:31:44.754', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (74, 85, '2026/05/27 10:07:02.647', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (75, 160, '2026/04/19 22:22:10.951', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (76, 160, '2025/06/28 04:00:47.800', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (77, 65, '2024/12/04 10:18:09.905', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (78, 64, '2026/02/05 20:10:02.525', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (79, 87, '2025/06/30 12:13:37.490', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (80, 70, '2025/11/13 10:26:04.462', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (81, 21, '2026/10/02 01:53:23.787', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (82, 198, '2026/10/10 07:43:59.563', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (83, 89, '2024/10/16 23:46:30.806', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (84, 136, '2025/11/17 19:44:22.166', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (85, 136, '2024/08/07 18:56:35.680', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (86, 101, '2025/11/07 20:35:56.175', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (87, 41, '2025/03/31 08:11:31.045', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (88, 31, '2026/02/08 12:33:22.994', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (89, 188, '2025/10/08 23:50:25.955', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (90, 12, '2026/01/24 06:35:16.512', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (91, 102, '2025/03/14 05:52:46.845', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (92, 181, '2024/05/07 09:48:34.186', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (93, 131, '2025/07/15 02:10:02.873', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (94, 119, '2025/06/08 23:37:20.275', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (95, 65, '2026/10/16 15:47:20.657', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (96, 118, '2024/08/26 22:14:43.974', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (97, 160, '2026/07/07 01:38:01.707', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (98, 147, '2026/12/09 04:28:05.881', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (99, 51, '2025/11/23 00:40:53.823', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (100, 51, '2025/11/18 00:08:58.315', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (101, 79, '2026/10/07 02:25:47.846', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (102, 54, '2026/09/29 03:10:14.777', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (103, 185, '2024/07/21 07:19:40.187', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (104, 110, '2025/08/31 14:14:48.187', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (105, 141, '2025/01/28 06:01:09.970', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (106, 157, '2024/11/14 02:10:24.314', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (107, 137, '2024/09/15 20:38:40.088', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (108, 16, '2025/05/28 10:47:31.589', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (109, 172, '2026/07/29 09:22:08.114', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (110, 15, '2024/08/27 15:07:38.839', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (111, 78, '2025/10/01 10:46:08.250', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (112, 131, '2025/08/07 19:50:53.322', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (113, 39, '2026/08/11 11:37:03.001', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (114, 100, '2024/04/23 20:23:18.060', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (115, 37, '2025/03/19 08:04:15.774', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (116, 137, '2025/09/08 15:44:58.474', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (117, 190, '2026/08/01 08:10:51.170', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (118, 89, '2025/07/21 04:11:55.499', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (119, 99, '2025/08/23 17:06:05.342', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (120, 9, '2025/03/15 20:45:20.523', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (121, 26, '2025/02/10 23:17:42.205', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (122, 83, '2025/01/07 08:33:36.904', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (123, 137, '2024/06/11 12:28:46.334', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (124, 11, '2026/11/26 10:53:23.873', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (125, 116, '2024/10/05 15:59:46.493', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (126, 118, '2026/12/27 06:47:27.522', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (127, 20, '2024/03/28 19:42:59.029', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (128, 101, '2025/03/05 22:58:05.632', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (129, 129, '2026/03/07 22:32:21.588', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (130, 156, '2026/08/05 05:46:22.867', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (131, 82, '2024/01/24 19:58:39.328', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (132, 167, '2026/11/24 21:48:43.042', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (133, 186, '2024/05/27 10:15:12.972', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (134, 21, '2024/07/25 05:53:05.420', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (135, 94, '2024/05/31 17:46:54.489', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (136, 173, '2026/07/14 22:39:09.089', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (137, 21, '2025/09/03 21:50:03.894', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (138, 176, '2024/03/10 01:37:21.435', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (139, 39, '2025/12/18 10:38:15.685', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (140, 140, '2026/02/24 03:43:10.173', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (141, 134, '2026/01/01 13:04:31.234', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (142, 94, '2024/12/31 13:54:33.696', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (143, 14, '2026/06/27 07:37:06.074', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (144, 151, '2026/08/26 08:01:07.071', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (145, 32, '2025/05/05 11:02:06.108', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (146, 36, '2025/06/05 01:05:26.694', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (147, 67, '2024/04/17 03:52:22.001', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (148, 194, '2025/05/23 17:17:49.065', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (149, 58, '2026/02/06 19:38:33.984', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (150, 67, '2026/05/15 23:37:06.528', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (151, 196, '2025/03/20 10:04:28.173', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (152, 130, '2025/12/27 21:11:39.552', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (153, 169, '2025/05/15 11:44:31.606', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (154, 49, '2025/06/23 05:25:18.500', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (155, 8, '2026/12/11 19:48:34.354', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (156, 116, '2024/12/15 08:35:03.327', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (157, 100, '2026/01/22 10:34:13.477', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (158, 120, '2025/07/17 18:57:55.626', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (159, 175, '2024/04/04 13:54:01.051', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (160, 47, '2024/07/11 16:06:01.333', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (161, 149, '2026/11/14 23:40:39.433', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (162, 102, '2024/05/05 04:59:47.507', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (163, 83, '2025/06/17 04:39:56.967', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (164, 68, '2025/10/09 08:51:06.077', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (165, 131, '2026/10/05 00:16:53.044', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (166, 65, '2025/10/21 21:58:38.043', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (167, 106, '2026/01/14 03:07:23.768', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (168, 12, '2025/11/09 16:19:30.861', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (169, 42, '2026/04/26 07:03:35.906', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (170, 164, '2026/05/01 08:12:25.317', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (171, 3, '2024/05/18 08:07:23.755', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (172, 105, '2026/01/28 10:28:30.901', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (173, 57, '2024/04/03 01:22:58.341', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (174, 93, '2026/09/04 07:37:49.103', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (175, 180, '2024/01/23 20:25:26.385', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (176, 111, '2024/12/26 21:00:03.745', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (177, 135, '2025/11/23 20:58:41.636', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (178, 166, '2024/09/11 10:19:58.901', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (179, 194, '2025/01/11 12:42:13.000', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (180, 150, '2025/10/18 22:48:40.583', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (181, 131, '2024/05/10 01:02:23.154', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (182, 78, '2025/11/21 22:43:31.831', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (183, 159, '2024/09/10 02:30:33.702', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (184, 61, '2024/10/26 18:40:38.006', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (185, 197, '2026/10/29 13:46:03.450', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (186, 38, '2025/06/29 22:24:53.732', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (187, 132, '2026/10/03 15:08:36.991', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (188, 39, '2026/08/21 20:04:17.083', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (189, 79, '2025/02/23 21:21:04.432', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (190, 47, '2024/08/10 04:45:45.454', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (191, 18, '2026/04/28 11:29:21.249', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (192, 133, '2024/04/28 13:11:47.486', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (193, 168, '2026/08/02 09:23:05.190', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (194, 105, '2026/08/08 16:07:49.827', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (195, 196, '2024/07/25 23:46:12.700', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (196, 21, '2024/10/29 21:11:53.625', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (197, 43, '2024/06/15 23:43:30.135', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (198, 12, '2026/10/06 20:48:55.586', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (199, 96, '2025/01/05 22:15:03.667', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (200, 141, '2026/05/23 13:34:09.585', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (201, 48, '2026/02/03 17:46:55.643', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (202, 58, '2026/12/10 00:40:09.088', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (203, 23, '2024/04/01 19:52:27.437', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (204, 126, '2026/08/03 13:44:20.246', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (205, 130, '2025/03/26 17:15:07.684', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (206, 164, '2026/08/23 14:24:27.809', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (207, 166, '2025/07/28 09:50:01.515', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (208, 84, '2026/05/19 11:50:58.558', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (209, 9, '2025/10/30 05:16:59.661', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (210, 71, '2026/11/15 15:36:25.188', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (211, 185, '2026/11/28 03:05:13.295', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (212, 194, '2026/04/04 09:43:20.088', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (213, 178, '2026/11/25 11:04:56.455', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (214, 28, '2026/08/15 20:23:12.562', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (215, 15, '2025/01/14 00:48:16.027', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (216, 58, '2026/05/08 21:00:31.421', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (217, 117, '2025/11/17 20:57:28.148', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (218, 94, '2025/10/21 15:46:54.266', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (219, 178, '2024/12/01 00:45:18.321', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (220, 164, '2025/02/14 17:31:53.981', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (221, 131, '2026/08/13 02:47:57.412', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (222, 186, '2025/02/08 07:47:58.614', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (223, 140, '2025/08/22 16:37:55.377', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (224, 27, '2026/12/26 04:48:40.271', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (225, 63, '2026/12/07 22:59:47.771', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (226, 103, '2025/12/16 08:10:03.838', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (227, 115, '2024/05/11 17:18:50.048', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (228, 31, '2024/12/11 01:46:52.308', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (229, 30, '2024/06/25 02:47:41.610', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (230, 154, '2025/08/27 22:46:00.438', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (231, 144, '2026/03/08 05:03:47.169', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (232, 62, '2024/03/09 11:41:23.271', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (233, 109, '2026/03/17 05:05:12.133', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (234, 110, '2024/05/02 08:45:05.107', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (235, 143, '2024/11/11 19:39:51.310', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (236, 56, '2026/02/18 23:11:25.527', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (237, 18, '2026/09/13 22:38:39.284', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (238, 28, '2025/04/16 07:21:31.578', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (239, 65, '2024/11/03 23:29:47.618', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (240, 32, '2025/05/23 08:37:09.950', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (241, 45, '2026/04/22 14:47:09.224', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (242, 143, '2025/11/17 11:24:19.180', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (243, 163, '2025/11/21 06:32:48.423', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (244, 51, '2024/08/31 06:27:35.061', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (245, 146, '2025/08/25 03:28:55.590', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (246, 94, '2026/12/28 14:28:11.049', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (247, 196, '2024/06/13 02:21:30.041', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (248, 169, '2025/07/13 14:59:38.124', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (249, 164, '2024/01/14 15:53:54.643', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (250, 178, '2026/10/24 16:45:51.861', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (251, 67, '2026/06/15 17:55:01.271', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (252, 117, '2025/08/21 00:08:39.392', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (253, 9, '2025/11/23 20:22:33.106', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (254, 191, '2025/05/21 02:41:37.457', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (255, 34, '2025/02/28 00:28:36.962', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (256, 86, '2026/09/20 08:29:58.230', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (257, 39, '2024/02/21 02:50:57.639', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (258, 46, '2025/03/03 01:06:00.620', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (259, 88, '2024/04/19 12:19:13.540', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (260, 46, '2025/07/16 16:31:49.169', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (261, 179, '2026/03/06 18:42:07.032', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (262, 47, '2025/08/15 03:11:53.570', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (263, 133, '2025/08/08 16:27:29.782', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (264, 67, '2026/08/06 10:59:26.679', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (265, 125, '2026/12/20 07:03:34.662', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (266, 89, '2025/07/03 17:11:43.238', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (267, 63, '2026/06/26 20:15:59.673', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (268, 190, '2026/03/19 03:30:33.190', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (269, 63, '2026/04/12 18:31:13.201', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (270, 171, '2026/06/04 10:36:01.189', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (271, 72, '2026/06/09 04:03:37.753', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (272, 8, '2026/05/20 18:21:53.540', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (273, 163, '2026/02/07 19:19:20.053', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (274, 193, '2025/10/22 19:13:11.573', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (275, 1, '2026/06/05 21:36:21.477', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (276, 189, '2026/06/21 20:27:10.808', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (277, 161, '2025/11/15 18:56:58.416', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (278, 114, '2024/05/07 05:50:29.929', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (279, 134, '2024/05/11 19:34:09.708', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (280, 32, '2025/08/11 14:26:14.056', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (281, 200, '2024/11/29 20:10:31.268', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (282, 167, '2025/08/04 11:36:19.232', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (283, 174, '2025/05/18 02:54:11.942', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (284, 161, '2024/06/11 18:05:21.265', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (285, 146, '2024/04/18 10:32:30.514', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (286, 79, '2024/03/18 15:03:44.214', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (287, 99, '2026/07/23 21:10:19.896', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (288, 159, '2024/07/15 20:48:57.946', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (289, 28, '2024/01/12 22:16:42.490', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (290, 102, '2025/03/01 17:55:11.781', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (291, 117, '2026/04/30 02:48:46.992', 'DELIVERED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (292, 153, '2024/08/01 14:22:31.666', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (293, 154, '2024/03/31 23:39:27.303', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (294, 113, '2025/09/20 12:28:37.127', 'NEW');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (295, 149, '2025/07/30 16:20:05.218', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (296, 40, '2025/04/06 14:46:39.089', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (297, 24, '2024/10/18 04:47:13.637', 'PAID');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (298, 79, '2025/02/09 13:44:36.893', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (299, 134, '2024/05/13 01:27:18.269', 'SHIPPED');
insert into ORDERS (ID, CUSTOMER_ID, ORDERED_AT, STATUS)
values (300, 65, '2025/05/12 18:22:30.529', 'DELIVERED');
COMMIT;
/*
  Generating 1 rows for table/view: ORDER_LINE
*/
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (1, 1, 8, 4, 111.86);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (1, 2, 22, 7, 219.17);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (2, 1, 37, 8, 252.84);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (3, 1, 2, 3, 168.49);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (3, 2, 12, 7, 146.53);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (3, 3, 32, 9, 349.62);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (4, 1, 45, 2, 312.18);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (5, 1, 29, 10, 494.51);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (5, 2, 9, 4, 406.82);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (6, 1, 20, 8, 238.62);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (6, 2, 30, 5, 88.1);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (7, 1, 15, 6, 319.64);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (7, 2, 28, 6, 7.28);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (8, 1, 48, 3, 329.66);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (8, 2, 33, 2, 463.15);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (8, 3, 21, 2, 42.58);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (8, 4, 46, 10, 208.94);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (9, 1, 23, 1, 87.69);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (9, 2, 14, 4, 17.7);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (10, 1, 32, 2, 455.62);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (10, 2, 10, 6, 493.7);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (10, 3, 46, 4, 104.24);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (10, 4, 49, 2, 199.24);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (11, 1, 5, 3, 355.78);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (11, 2, 47, 8, 38.22);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (11, 3, 50, 4, 414.2);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (12, 1, 40, 10, 17.1);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (12, 2, 14, 4, 170.83);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (12, 3, 48, 2, 161.18);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (12, 4, 17, 9, 246.63);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (13, 1, 9, 10, 273.48);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (13, 2, 29, 6, 387.39);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (13, 3, 14, 3, 351.36);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (14, 1, 41, 7, 399.6);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (14, 2, 10, 5, 131.68);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (14, 3, 34, 7, 275.94);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (14, 4, 15, 6, 7.8);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (15, 1, 10, 9, 359.99);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (15, 2, 31, 7, 413.87);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (16, 1, 48, 6, 346.2);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (17, 1, 17, 1, 389.53);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (18, 1, 48, 8, 457.92);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (18, 2, 29, 7, 296.19);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (18, 3, 3, 9, 98.73);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (19, 1, 40, 2, 478.28);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (20, 1, 50, 1, 208.54);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (20, 2, 26, 6, 183.38);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (21, 1, 27, 10, 344.81);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (21, 2, 26, 9, 448.85);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (21, 3, 33, 4, 328.57);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (21, 4, 47, 8, 363.28);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (22, 1, 27, 2, 441.8);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (23, 1, 28, 6, 314.9);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (23, 2, 17, 1, 438.71);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (24, 1, 1, 3, 169.46);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (24, 2, 45, 1, 385.77);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (24, 3, 38, 10, 143.8);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (25, 1, 36, 9, 133.03);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (26, 1, 45, 10, 135.33);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (26, 2, 14, 6, 54.24);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (26, 3, 4, 7, 444.28);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (26, 4, 15, 6, 358.61);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (27, 1, 20, 4, 441.12);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (27, 2, 3, 2, 232.45);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (27, 3, 20, 3, 473.02);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (27, 4, 22, 10, 445.76);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (28, 1, 37, 3, 258.74);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (28, 2, 11, 9, 129.98);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (28, 3, 24, 7, 387.74);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (28, 4, 6, 1, 269.36);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (29, 1, 20, 1, 185.51);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (29, 2, 37, 6, 499.59);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (30, 1, 9, 3, 204.44);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (30, 2, 26, 6, 226.34);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (30, 3, 32, 8, 383.31);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (31, 1, 46, 3, 92.44);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (31, 2, 44, 3, 56.44);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (32, 1, 35, 8, 23.46);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (33, 1, 42, 5, 211.58);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (34, 1, 23, 1, 154.86);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (34, 2, 13, 8, 264.43);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (35, 1, 10, 5, 205.4);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (35, 2, 33, 9, 305.96);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (35, 3, 39, 5, 65.04);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (35, 4, 34, 2, 200.78);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (36, 1, 12, 10, 309.93);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (36, 2, 30, 4, 383);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (36, 3, 7, 1, 446.47);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (37, 1, 6, 1, 260.99);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (37, 2, 28, 1, 5.73);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (38, 1, 31, 2, 449.89);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (38, 2, 42, 2, 435.71);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (39, 1, 7, 4, 65.43);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (40, 1, 48, 10, 118.57);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (40, 2, 5, 10, 236.25);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (41, 1, 12, 7, 73.38);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (41, 2, 1, 8, 425.78);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (42, 1, 47, 6, 37.86);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (42, 2, 16, 1, 196.01);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (43, 1, 20, 1, 44.46);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (44, 1, 14, 7, 458.58);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (44, 2, 17, 3, 401.95);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (45, 1, 39, 9, 246.94);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (45, 2, 40, 4, 364.93);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (45, 3, 49, 3, 213.47);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (45, 4, 9, 10, 4.88);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (46, 1, 16, 2, 245.63);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (46, 2, 21, 2, 388.8);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (47, 1, 29, 9, 171.81);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (47, 2, 42, 4, 104.9);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (48, 1, 5, 7, 53.12);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (48, 2, 24, 1, 284.22);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (48, 3, 36, 6, 498.66);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (49, 1, 20, 2, 37.68);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (49, 2, 39, 8, 281.05);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (50, 1, 50, 5, 451.93);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (50, 2, 16, 7, 110.28);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (50, 3, 9, 1, 189.89);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (50, 4, 45, 6, 217.78);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (51, 1, 47, 7, 164.32);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (52, 1, 30, 1, 28.16);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (52, 2, 33, 3, 297.94);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (52, 3, 33, 3, 33.82);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (53, 1, 21, 2, 285.67);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (53, 2, 25, 2, 332.32);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (53, 3, 44, 5, 107.31);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (53, 4, 40, 6, 461.46);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (54, 1, 6, 4, 245.97);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (54, 2, 26, 7, 43.73);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (54, 3, 42, 4, 299.88);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (55, 1, 26, 7, 82.54);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (55, 2, 26, 4, 82);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (55, 3, 12, 3, 15.93);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (55, 4, 13, 3, 352.95);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (56, 1, 4, 2, 153.83);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (56, 2, 45, 3, 280.88);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (56, 3, 27, 5, 314.6);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (57, 1, 43, 5, 469.71);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (57, 2, 4, 10, 222.24);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (57, 3, 46, 5, 376.63);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (57, 4, 31, 5, 15.61);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (58, 1, 20, 5, 397.26);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (58, 2, 14, 8, 405.91);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (58, 3, 13, 1, 120.29);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (59, 1, 23, 8, 142.12);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (59, 2, 1, 7, 290.64);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (59, 3, 47, 8, 100.3);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (60, 1, 9, 9, 449.77);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (61, 1, 49, 8, 408.8);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (61, 2, 1, 3, 474.2);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (62, 1, 39, 9, 41.61);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (63, 1, 23, 2, 315.96);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (64, 1, 6, 6, 269.59);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (64, 2, 26, 8, 332.62);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (64, 3, 9, 4, 143.87);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (65, 1, 30, 5, 147.84);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (66, 1, 28, 10, 58.92);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (66, 2, 4, 8, 253.55);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (66, 3, 5, 1, 79.37);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (66, 4, 40, 5, 389.1);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (67, 1, 3, 10, 480.71);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (67, 2, 24, 9, 497.62);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (67, 3, 4, 2, 226.98);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (67, 4, 46, 1, 470.9);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (68, 1, 20, 6, 51.51);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (69, 1, 3, 2, 399.9);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (70, 1, 10, 7, 293.81);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (70, 2, 20, 8, 399.83);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (70, 3, 2, 8, 110.7);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (71, 1, 26, 9, 401.23);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (71, 2, 13, 4, 175.56);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (71, 3, 25, 7, 244.89);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (72, 1, 31, 3, 189.81);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (72, 2, 49, 8, 215.68);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (73, 1, 6, 6, 114.99);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (73, 2, 25, 10, 248.31);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (73, 3, 39, 2, 217.99);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (73, 4, 10, 2, 132.9);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (74, 1, 36, 10, 415.49);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (75, 1, 48, 7, 333.06);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (75, 2, 18, 1, 34.02);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (76, 1, 36, 5, 154.49);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (76, 2, 15, 9, 186.25);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (76, 3, 37, 7, 471.85);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (77, 1, 30, 8, 38.64);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (77, 2, 27, 8, 135.64);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (77, 3, 34, 10, 374.2);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (77, 4, 15, 1, 399.49);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (78, 1, 22, 3, 118.68);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (78, 2, 7, 9, 301.5);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (78, 3, 31, 6, 229.94);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (79, 1, 16, 10, 126.01);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (79, 2, 23, 5, 25.67);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (79, 3, 14, 3, 21.25);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (80, 1, 9, 2, 194.97);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (80, 2, 4, 8, 99.97);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (81, 1, 6, 4, 203.31);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (81, 2, 22, 4, 167.48);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (81, 3, 27, 4, 121.52);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (81, 4, 45, 2, 484.74);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (82, 1, 16, 5, 339.68);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (82, 2, 4, 7, 213.83);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (82, 3, 10, 8, 325.02);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (83, 1, 3, 8, 178.47);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (84, 1, 44, 5, 267.54);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (84, 2, 12, 4, 388.89);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (84, 3, 15, 10, 361.93);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (85, 1, 6, 8, 493.14);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (85, 2, 47, 8, 253.88);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (85, 3, 22, 5, 115.09);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (86, 1, 15, 4, 228.59);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (86, 2, 9, 2, 414.68);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (86, 3, 19, 5, 334.87);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (86, 4, 45, 4, 39.26);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (87, 1, 38, 5, 6.2);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (87, 2, 8, 3, 4.85);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (88, 1, 47, 7, 403.19);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (88, 2, 12, 6, 288.12);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (89, 1, 14, 10, 53.59);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (89, 2, 18, 3, 159.43);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (89, 3, 24, 7, 450.42);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (89, 4, 38, 1, 242.02);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (90, 1, 31, 2, 168.98);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (90, 2, 48, 9, 59.55);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (91, 1, 46, 4, 429.76);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (91, 2, 47, 9, 227.53);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (92, 1, 2, 8, 264.9);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (93, 1, 49, 6, 114.43);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (94, 1, 42, 5, 156.36);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (94, 2, 6, 10, 354.89);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (95, 1, 45, 7, 234.35);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (95, 2, 22, 3, 451.02);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (95, 3, 29, 2, 414.91);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (95, 4, 11, 4, 203.04);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (96, 1, 19, 9, 409.19);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (97, 1, 44, 7, 72.03);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (97, 2, 32, 8, 314.15);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (97, 3, 22, 6, 415.25);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (98, 1, 11, 9, 283.55);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (98, 2, 25, 2, 217.22);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (98, 3, 43, 5, 327);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (98, 4, 33, 9, 378.84);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (99, 1, 21, 10, 400.8);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (99, 2, 14, 3, 156.82);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (99, 3, 14, 8, 299.08);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (100, 1, 48, 6, 46.06);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (100, 2, 29, 4, 234.5);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (100, 3, 46, 6, 320.81);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (100, 4, 19, 4, 400.78);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (101, 1, 41, 6, 419.44);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (101, 2, 18, 7, 467.55);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (101, 3, 5, 7, 468.4);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (101, 4, 28, 5, 443.06);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (102, 1, 28, 6, 33.13);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (103, 1, 39, 5, 83.55);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (103, 2, 47, 7, 367.08);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (103, 3, 31, 10, 3.57);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (103, 4, 8, 5, 258.84);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (104, 1, 28, 7, 436.71);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (105, 1, 36, 7, 310);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (105, 2, 17, 1, 294.8);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (105, 3, 50, 3, 371.59);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (105, 4, 13, 9, 159.29);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (106, 1, 47, 5, 430.03);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (106, 2, 44, 5, 72.39);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (106, 3, 48, 10, 433.13);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (106, 4, 46, 7, 445);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (107, 1, 38, 4, 266.69);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (108, 1, 32, 6, 52.13);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (108, 2, 22, 8, 245.6);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (108, 3, 19, 5, 460.69);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (108, 4, 24, 8, 313.86);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (109, 1, 36, 2, 216.44);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (109, 2, 16, 3, 265.2);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (110, 1, 3, 2, 138.58);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (110, 2, 39, 3, 381.06);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (111, 1, 2, 6, 383.89);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (111, 2, 10, 2, 249.74);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (111, 3, 26, 3, 271.67);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (111, 4, 9, 5, 383.63);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (112, 1, 33, 7, 255.45);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (112, 2, 42, 1, 443.44);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (113, 1, 47, 9, 480.79);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (113, 2, 3, 4, 208.5);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (113, 3, 39, 9, 181.49);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (113, 4, 26, 6, 331.14);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (114, 1, 47, 7, 390.6);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (115, 1, 2, 6, 357.75);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (116, 1, 35, 10, 204.23);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (116, 2, 31, 7, 159.48);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (117, 1, 39, 9, 464.89);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (117, 2, 45, 7, 174.85);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (117, 3, 40, 7, 99.1);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (117, 4, 43, 9, 91.89);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (118, 1, 35, 5, 103.31);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (118, 2, 16, 1, 136.88);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (118, 3, 15, 10, 471.89);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (118, 4, 48, 9, 232.46);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (119, 1, 36, 7, 49.83);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (120, 1, 9, 2, 203.04);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (121, 1, 45, 7, 261.21);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (122, 1, 11, 10, 153.86);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (122, 2, 45, 9, 24.97);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (123, 1, 28, 9, 442.41);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (123, 2, 10, 7, 484.76);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (124, 1, 6, 1, 406.38);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (124, 2, 12, 7, 194.72);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (125, 1, 9, 9, 21.18);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (125, 2, 7, 2, 392.85);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (126, 1, 40, 7, 257.97);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (127, 1, 18, 3, 352.34);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (127, 2, 47, 8, 234.31);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (127, 3, 12, 5, 396.74);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (128, 1, 1, 9, 476.59);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (128, 2, 44, 3, 178.72);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (128, 3, 45, 3, 406.15);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (128, 4, 44, 8, 428.18);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (129, 1, 31, 4, 12.34);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (129, 2, 3, 3, 282.82);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (130, 1, 14, 8, 66.84);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (131, 1, 49, 3, 483.08);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (131, 2, 37, 3, 254.56);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (132, 1, 42, 2, 8.53);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (133, 1, 39, 7, 480.78);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (133, 2, 34, 5, 311.85);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (134, 1, 16, 9, 87.97);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (135, 1, 10, 8, 190.7);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (136, 1, 7, 8, 158.09);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (136, 2, 46, 2, 221.59);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (136, 3, 15, 2, 113.72);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (137, 1, 46, 3, 490.08);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (137, 2, 38, 2, 22.59);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (138, 1, 12, 6, 67.58);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (138, 2, 16, 4, 135.36);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (139, 1, 39, 7, 278.7);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (139, 2, 2, 2, 227.47);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (139, 3, 5, 4, 184.05);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (140, 1, 49, 1, 275.62);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (140, 2, 14, 4, 277.33);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (141, 1, 15, 3, 60.21);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (141, 2, 43, 1, 284.99);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (141, 3, 9, 3, 44.35);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (141, 4, 48, 3, 354.64);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (142, 1, 27, 6, 219.65);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (142, 2, 48, 9, 484);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (142, 3, 50, 3, 260.86);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (143, 1, 4, 7, 213.65);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (143, 2, 18, 5, 87.14);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (144, 1, 28, 7, 242.45);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (144, 2, 29, 10, 153.75);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (144, 3, 7, 1, 22.74);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (145, 1, 47, 7, 461.56);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (145, 2, 23, 4, 384.48);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (145, 3, 6, 1, 345.66);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (146, 1, 44, 7, 105);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (146, 2, 7, 5, 12.53);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (146, 3, 28, 7, 136.59);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (146, 4, 26, 10, 367.08);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (147, 1, 37, 4, 255.93);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (147, 2, 19, 2, 157.36);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (147, 3, 16, 7, 483.36);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (147, 4, 6, 3, 382.68);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (148, 1, 32, 10, 176.75);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (148, 2, 35, 2, 185.75);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (148, 3, 21, 4, 250.35);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (148, 4, 22, 4, 471.09);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (149, 1, 26, 3, 46.82);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (150, 1, 20, 6, 391.95);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (150, 2, 25, 1, 306.01);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (150, 3, 18, 1, 95.77);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (150, 4, 24, 9, 380.01);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (151, 1, 32, 8, 352.73);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (151, 2, 25, 3, 33.69);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (152, 1, 3, 9, 146.31);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (152, 2, 13, 1, 249.63);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (152, 3, 26, 1, 317.5);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (153, 1, 16, 9, 282.19);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (154, 1, 46, 9, 228.52);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (154, 2, 27, 2, 322.25);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (154, 3, 28, 3, 203.98);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (154, 4, 38, 3, 229.85);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (155, 1, 21, 6, 295.81);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (156, 1, 16, 6, 67.53);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (157, 1, 32, 6, 358.85);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (158, 1, 3, 6, 128.5);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (158, 2, 47, 2, 449.86);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (159, 1, 34, 5, 193.87);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (159, 2, 32, 10, 301.11);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (159, 3, 19, 3, 184.34);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (160, 1, 6, 4, 46.45);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (160, 2, 5, 9, 80.53);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (160, 3, 37, 9, 403.49);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (160, 4, 43, 7, 404.78);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (161, 1, 6, 1, 120.71);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (161, 2, 22, 10, 243.37);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (161, 3, 36, 7, 142.48);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (161, 4, 4, 9, 393.04);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (162, 1, 18, 4, 341.2);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (163, 1, 30, 2, 418.35);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (163, 2, 32, 9, 327.2);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (163, 3, 30, 6, 272.83);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (163, 4, 38, 3, 111.17);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (164, 1, 49, 7, 103.15);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (164, 2, 6, 8, 274.93);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (164, 3, 7, 2, 439.99);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (164, 4, 24, 10, 275.68);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (165, 1, 47, 7, 90.06);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (165, 2, 14, 7, 219.84);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (165, 3, 41, 3, 129.77);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (166, 1, 16, 5, 297.25);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (166, 2, 16, 1, 236.32);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (166, 3, 34, 1, 377.79);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (167, 1, 44, 10, 43.02);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (167, 2, 18, 9, 15.4);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (168, 1, 29, 9, 452.83);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (168, 2, 3, 8, 224.64);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (168, 3, 35, 5, 446.38);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (168, 4, 18, 1, 389.56);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (169, 1, 1, 8, 427.61);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (169, 2, 22, 3, 398.91);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (169, 3, 15, 9, 478.3);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (169, 4, 49, 9, 63.4);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (170, 1, 30, 4, 331.34);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (170, 2, 4, 10, 95.36);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (170, 3, 11, 8, 140.5);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (171, 1, 23, 3, 208.37);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (171, 2, 19, 7, 94.94);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (171, 3, 24, 2, 369.68);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (171, 4, 28, 10, 358.89);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (172, 1, 30, 4, 232.46);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (172, 2, 4, 6, 491.81);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (172, 3, 32, 6, 389.78);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (172, 4, 46, 4, 13.69);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (173, 1, 25, 5, 343.85);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (173, 2, 28, 1, 1.91);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (173, 3, 12, 7, 230.46);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (173, 4, 20, 2, 235.28);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (174, 1, 27, 4, 87.62);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (174, 2, 37, 9, 22.86);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (174, 3, 7, 1, 208.86);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (174, 4, 20, 1, 461.96);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (175, 1, 47, 7, 475.02);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (175, 2, 23, 6, 375.13);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (175, 3, 8, 8, 240.11);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (175, 4, 25, 1, 275.61);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (176, 1, 10, 2, 54.68);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (176, 2, 37, 7, 486.87);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (176, 3, 26, 1, 491.98);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (176, 4, 11, 8, 42.16);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (177, 1, 8, 4, 247.93);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (178, 1, 11, 7, 228.44);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (178, 2, 20, 3, 438.59);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (179, 1, 46, 8, 306.55);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (180, 1, 10, 2, 149.9);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (180, 2, 10, 9, 287.54);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (180, 3, 19, 1, 91.46);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (181, 1, 31, 8, 464.06);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (181, 2, 23, 10, 31.66);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (182, 1, 25, 2, 129.1);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (183, 1, 45, 2, 228.93);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (183, 2, 16, 6, 465.86);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (184, 1, 25, 3, 310.13);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (184, 2, 17, 10, 1.31);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (185, 1, 33, 8, 134.32);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (185, 2, 11, 6, 356.37);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (186, 1, 17, 3, 388.52);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (186, 2, 34, 3, 233);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (186, 3, 19, 10, 359.69);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (186, 4, 42, 10, 346.75);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (187, 1, 12, 8, 168.92);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (187, 2, 41, 8, 207.45);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (187, 3, 29, 9, 438.13);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (188, 1, 4, 6, 369.78);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (188, 2, 34, 6, 438.69);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (188, 3, 47, 9, 333.91);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (189, 1, 3, 2, 123.87);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (190, 1, 15, 10, 126.81);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (190, 2, 42, 7, 326.05);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (191, 1, 35, 1, 125.04);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (191, 2, 6, 7, 210.54);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (191, 3, 23, 1, 60.25);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (191, 4, 33, 4, 416.63);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (192, 1, 13, 4, 143.83);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (192, 2, 40, 7, 230.89);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (192, 3, 8, 3, 269.92);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (192, 4, 21, 7, 30.34);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (193, 1, 14, 1, 245.21);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (194, 1, 31, 7, 113.97);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (194, 2, 18, 3, 468.48);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (195, 1, 15, 2, 442.81);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (195, 2, 49, 8, 272.6);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (195, 3, 32, 7, 139.28);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (196, 1, 4, 6, 170.32);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (197, 1, 37, 2, 381.91);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (198, 1, 32, 2, 399.95);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (198, 2, 16, 10, 117.77);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (198, 3, 4, 5, 177.65);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (198, 4, 9, 4, 227.44);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (199, 1, 40, 2, 35.52);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (199, 2, 33, 7, 275.93);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (200, 1, 35, 2, 69.67);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (200, 2, 27, 2, 72.62);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (200, 3, 30, 2, 161.07);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (201, 1, 29, 7, 437.7);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (202, 1, 3, 7, 132.43);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (202, 2, 2, 9, 135.17);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (202, 3, 21, 8, 262.27);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (203, 1, 49, 2, 166.26);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (203, 2, 16, 10, 13.42);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (204, 1, 25, 2, 390.47);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (204, 2, 23, 5, 101.59);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (205, 1, 2, 2, 94.1);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (205, 2, 26, 6, 269.45);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (206, 1, 38, 9, 293.16);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (206, 2, 18, 3, 89.62);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (207, 1, 35, 4, 91.84);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (207, 2, 7, 3, 309.74);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (208, 1, 50, 5, 404.91);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (209, 1, 9, 10, 171.84);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (209, 2, 3, 1, 421.12);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (210, 1, 15, 4, 496.18);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (210, 2, 16, 1, 189.38);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (210, 3, 9, 1, 444.07);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (210, 4, 39, 4, 447.08);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (211, 1, 6, 8, 265.83);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (211, 2, 37, 3, 312.78);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (211, 3, 10, 8, 19.73);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (211, 4, 5, 4, 28.64);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (212, 1, 2, 3, 62.14);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (212, 2, 1, 2, 375.6);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (212, 3, 2, 8, 397.01);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (212, 4, 40, 4, 352.93);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (213, 1, 22, 2, 303.56);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (213, 2, 25, 2, 468.56);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (214, 1, 39, 2, 303.21);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (214, 2, 37, 3, 371.96);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (214, 3, 34, 2, 464.88);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (215, 1, 42, 5, 87.77);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (215, 2, 13, 1, 52.75);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (215, 3, 44, 8, 452.19);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (216, 1, 2, 1, 75.36);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (216, 2, 46, 7, 239.82);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (216, 3, 13, 10, 316.61);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (217, 1, 33, 5, 285.13);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (217, 2, 12, 3, 316.18);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (217, 3, 18, 1, 293.29);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (217, 4, 47, 2, 200.93);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (218, 1, 22, 1, 333.62);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (218, 2, 23, 6, 197.47);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (218, 3, 43, 7, 237.44);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (218, 4, 28, 1, 125.11);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (219, 1, 13, 6, 168.82);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (220, 1, 34, 4, 276.05);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (220, 2, 48, 7, 477.89);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (221, 1, 50, 9, 10.33);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (221, 2, 39, 8, 9.64);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (221, 3, 9, 8, 387.35);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (221, 4, 12, 2, 165.25);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (222, 1, 39, 10, 426.61);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (222, 2, 20, 6, 487.44);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (222, 3, 3, 8, 419.89);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (222, 4, 36, 1, 2.61);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (223, 1, 7, 5, 31.52);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (223, 2, 3, 8, 196.83);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (224, 1, 43, 3, 137.78);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (224, 2, 39, 1, 35.02);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (224, 3, 30, 2, 91.7);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (224, 4, 49, 9, 10.91);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (225, 1, 25, 4, 469.39);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (225, 2, 37, 7, 380.41);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (225, 3, 12, 3, 359.35);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (226, 1, 19, 5, 228.97);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (226, 2, 24, 2, 284.63);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (226, 3, 12, 10, 434.14);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (227, 1, 28, 10, 47.31);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (227, 2, 39, 10, 81.39);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (227, 3, 36, 3, 314.5);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (227, 4, 23, 1, 231.78);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (228, 1, 40, 7, 11.11);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (228, 2, 5, 4, 254.05);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (228, 3, 14, 1, 258.67);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (228, 4, 38, 4, 445.42);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (229, 1, 36, 6, 105.42);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (229, 2, 1, 10, 21.04);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (229, 3, 24, 4, 295.01);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (229, 4, 49, 4, 293.67);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (230, 1, 32, 3, 454.34);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (230, 2, 30, 1, 314.57);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (231, 1, 3, 9, 42.08);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (231, 2, 27, 1, 54.76);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (231, 3, 40, 2, 484.05);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (231, 4, 28, 5, 201.89);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (232, 1, 8, 8, 111.07);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (232, 2, 29, 6, 329.31);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (232, 3, 49, 10, 252.8);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (232, 4, 31, 6, 77.68);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (233, 1, 18, 2, 215.46);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (233, 2, 2, 9, 304.08);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (233, 3, 47, 10, 250.06);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (234, 1, 14, 9, 442.04);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (234, 2, 3, 5, 195.99);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (234, 3, 37, 9, 286.85);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (234, 4, 46, 1, 22.24);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (235, 1, 8, 7, 407.67);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (235, 2, 36, 5, 306.13);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (236, 1, 16, 9, 450.76);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (236, 2, 28, 8, 333.83);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (237, 1, 26, 10, 307.04);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (237, 2, 6, 5, 157.65);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (238, 1, 44, 6, 24.47);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (238, 2, 4, 7, 147.74);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (238, 3, 35, 2, 251.74);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (238, 4, 1, 6, 493.99);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (239, 1, 41, 3, 412.24);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (239, 2, 4, 6, 109.83);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (239, 3, 35, 4, 264.04);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (239, 4, 3, 9, 426.3);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (240, 1, 4, 4, 320.67);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (240, 2, 26, 3, 420.03);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (241, 1, 19, 5, 350.52);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (242, 1, 13, 1, 460.63);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (242, 2, 41, 7, 39.07);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (243, 1, 3, 7, 322.08);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (243, 2, 4, 4, 256.42);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (243, 3, 50, 7, 275.18);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (244, 1, 8, 1, 232.14);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (244, 2, 15, 2, 38.57);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (244, 3, 40, 8, 424.38);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (244, 4, 5, 4, 361.11);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (245, 1, 14, 3, 175.13);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (245, 2, 43, 8, 401.71);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (245, 3, 32, 6, 427.45);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (246, 1, 36, 1, 279.18);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (246, 2, 26, 10, 138.65);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (247, 1, 44, 8, 116.98);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (247, 2, 26, 10, 395);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (247, 3, 6, 3, 82.82);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (248, 1, 44, 6, 238.84);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (248, 2, 20, 5, 343);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (248, 3, 12, 6, 361.05);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (249, 1, 25, 5, 363.39);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (249, 2, 4, 2, 107.78);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (249, 3, 11, 9, 174.58);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (249, 4, 10, 4, 490.72);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (250, 1, 19, 8, 493.35);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (251, 1, 41, 2, 239.92);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (251, 2, 20, 8, 385.17);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (252, 1, 41, 7, 57.61);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (252, 2, 36, 2, 10.68);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (252, 3, 27, 1, 76.81);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (252, 4, 34, 5, 476.82);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (253, 1, 7, 9, 395.04);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (253, 2, 18, 10, 473.56);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (253, 3, 17, 5, 179.65);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (253, 4, 29, 10, 281.57);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (254, 1, 15, 1, 489.19);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (255, 1, 46, 6, 216.43);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (256, 1, 24, 1, 123.42);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (256, 2, 14, 6, 487.2);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (257, 1, 49, 8, 278.01);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (258, 1, 9, 5, 55.67);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (258, 2, 35, 7, 274.56);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (258, 3, 1, 6, 286.22);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (259, 1, 21, 1, 429.38);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (259, 2, 44, 4, 224.88);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (259, 3, 13, 5, 200.71);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (259, 4, 7, 7, 483.08);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (260, 1, 10, 1, 127.74);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (261, 1, 16, 10, 318.42);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (261, 2, 18, 8, 407.64);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (261, 3, 15, 9, 136.91);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (262, 1, 6, 3, 376.3);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (262, 2, 7, 10, 88.99);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (262, 3, 8, 7, 78.7);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (262, 4, 18, 3, 78.95);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (263, 1, 43, 4, 266.54);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (263, 2, 32, 6, 60.9);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (264, 1, 30, 2, 168.63);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (264, 2, 16, 2, 106.08);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (265, 1, 17, 6, 86.4);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (265, 2, 34, 3, 81.63);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (266, 1, 25, 5, 344.23);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (267, 1, 36, 5, 268.74);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (267, 2, 20, 8, 46.43);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (267, 3, 23, 4, 208.44);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (268, 1, 2, 7, 300.2);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (268, 2, 14, 8, 292.71);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (269, 1, 32, 5, 188.4);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (269, 2, 40, 8, 157.94);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (270, 1, 10, 5, 430.18);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (270, 2, 49, 9, 34.96);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (271, 1, 33, 6, 119.97);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (271, 2, 24, 2, 184.01);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (272, 1, 20, 6, 48.83);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (273, 1, 18, 6, 332.86);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (273, 2, 30, 3, 93.53);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (273, 3, 27, 7, 395.63);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (273, 4, 25, 9, 425.06);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (274, 1, 40, 9, 424.37);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (274, 2, 46, 5, 202.02);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (275, 1, 7, 10, 450.12);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (276, 1, 26, 7, 181.26);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (276, 2, 23, 7, 101.27);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (276, 3, 2, 4, 174.8);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (276, 4, 25, 9, 497.73);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (277, 1, 33, 5, 487.19);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (278, 1, 30, 8, 89.51);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (278, 2, 4, 1, 153.37);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (278, 3, 20, 6, 165.96);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (279, 1, 23, 1, 468.23);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (280, 1, 21, 3, 228.94);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (280, 2, 1, 5, 266.92);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (280, 3, 7, 6, 493.97);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (280, 4, 18, 4, 472.94);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (281, 1, 14, 4, 338.52);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (281, 2, 20, 2, 45.38);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (281, 3, 20, 1, 108.09);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (282, 1, 50, 5, 390.67);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (282, 2, 24, 2, 396.7);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (282, 3, 5, 4, 139.37);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (282, 4, 36, 5, 197.87);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (283, 1, 38, 2, 188.03);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (283, 2, 30, 10, 122.31);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (283, 3, 10, 5, 325.12);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (284, 1, 12, 2, 306.04);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (284, 2, 2, 9, 363.65);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (285, 1, 50, 2, 8.29);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (285, 2, 46, 10, 212.58);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (285, 3, 38, 8, 363.62);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (286, 1, 30, 8, 421.4);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (286, 2, 37, 1, 250.48);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (286, 3, 26, 2, 465.37);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (286, 4, 17, 6, 348.83);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (287, 1, 41, 5, 492.06);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (287, 2, 47, 4, 388.55);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (288, 1, 34, 6, 248.8);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (288, 2, 39, 2, 122.76);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (288, 3, 2, 7, 2.03);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (288, 4, 19, 8, 377.45);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (289, 1, 34, 3, 54.92);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (289, 2, 40, 7, 169.69);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (289, 3, 34, 10, 215.03);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (289, 4, 14, 6, 303.49);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (290, 1, 20, 9, 136.62);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (290, 2, 19, 1, 55.4);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (290, 3, 4, 7, 355.02);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (290, 4, 46, 1, 190.1);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (291, 1, 31, 8, 409.77);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (291, 2, 10, 8, 26.58);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (291, 3, 17, 7, 286.98);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (292, 1, 4, 3, 242.51);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (292, 2, 40, 3, 47.8);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (292, 3, 21, 3, 62.86);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (293, 1, 42, 7, 229.42);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (293, 2, 26, 3, 364.62);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (293, 3, 12, 4, 408.53);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (293, 4, 35, 8, 71.35);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (294, 1, 10, 7, 268.52);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (294, 2, 17, 7, 400.22);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (295, 1, 28, 10, 76.93);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (296, 1, 7, 3, 125.42);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (296, 2, 12, 7, 170.93);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (296, 3, 40, 7, 203.01);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (296, 4, 41, 4, 19.1);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (297, 1, 20, 5, 87.03);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (297, 2, 46, 2, 207.12);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (297, 3, 5, 5, 23.08);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (297, 4, 30, 6, 352.38);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (298, 1, 7, 7, 436.31);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (299, 1, 12, 1, 175.87);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (299, 2, 42, 5, 233.9);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (300, 1, 31, 6, 484.11);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (300, 2, 40, 6, 462.98);
insert into ORDER_LINE (ORDER_ID, LINE_NO, PRODUCT_ID, QUANTITY, UNIT_PRICE)
values (300, 3, 24, 5, 381.81);
COMMIT;
