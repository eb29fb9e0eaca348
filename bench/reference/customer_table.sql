-- The benchmark's one table; run.sh creates a fresh database around it for every run.
CREATE TABLE CUSTOMER (
  ID         INTEGER NOT NULL PRIMARY KEY,
  FIRST_NAME VARCHAR(30),
  LAST_NAME  VARCHAR(40),
  EMAIL      VARCHAR(80),
  CITY       VARCHAR(40),
  STREET     VARCHAR(60),
  BIRTH_DATE DATE,
  BALANCE    NUMERIC(12,2),
  SCORE      INTEGER,
  CODE       CHAR(8)
);
COMMIT;
