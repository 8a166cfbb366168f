/* The batch baseline: the job of `nvunits --batch convert km/h` for lines of
 * meters per second, done as plain C does it (strtod and a buffered printf).
 * It reads "VALUE m/s" lines and writes "VALUE km/h" at two decimals, the
 * text the tool writes; a line it cannot read is reported on stderr. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(void)
{
    char line[4096];
    int status = 0;
    while (fgets(line, sizeof line, stdin)) {
        char* end = NULL;
        const double value = strtod(line, &end);
        while (*end == ' ')
            ++end;
        if (end == line || strncmp(end, "m/s", 3) != 0) {
            fprintf(stderr, "cannot read %s", line);
            status = 2;
            continue;
        }
        printf("%.2f km/h\n", value * 3.6);
    }
    return status;
}
