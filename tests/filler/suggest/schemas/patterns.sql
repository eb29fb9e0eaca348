-- Texts checked against patterns of SIMILAR TO and LIKE: in domains, beside IS NULL, on a
-- unique key, and where the column's name would suggest other values.
CREATE DOMAIN D_FEATURES VARCHAR(60) CHECK (VALUE IS NULL OR VALUE SIMILAR TO
  '(Trailers|Commentaries|Deleted Scenes|Behind the Scenes)(,(Trailers|Commentaries|Deleted Scenes|Behind the Scenes))*');
CREATE DOMAIN D_COUNTRY CHAR(2) CHECK (VALUE SIMILAR TO '[A-Z]{2}');
CREATE TABLE FILM (
  ID INTEGER NOT NULL PRIMARY KEY,
  SPECIAL_FEATURES D_FEATURES,
  COUNTRY D_COUNTRY NOT NULL,
  CODE VARCHAR(10) NOT NULL UNIQUE CHECK (CODE SIMILAR TO '[A-Z]{3}[-][0-9]{2,4}'),
  ISBN VARCHAR(20) CHECK (ISBN IS NULL OR ISBN LIKE '978-%'),
  EMAIL VARCHAR(60) CHECK (EMAIL SIMILAR TO '[a-z0-9._]+@[a-z0-9]+[.](com|org|net)'),
  PHONE VARCHAR(20) CHECK (PHONE SIMILAR TO '[+][0-9]{1,3} [0-9]{6,10}'));
COMMIT;
