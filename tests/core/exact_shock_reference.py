#!/usr/bin/env python3
"""Reference values for exact_shock_test.cpp, computed independently of the
program: 50-digit arithmetic (mpmath, Debian python3-mpmath), the shock
angles as roots of the cubic in sin^2(beta), the maximum deflection as the
zero of d theta / d beta, the sonic point as the zero of M2 - 1, and the
state behind from the textbook normal-shock relations. Prints the tables
kReference and kGammaNearOne as C++ initialisers, one after the other."""
from mpmath import mp, mpf, sin, cos, tan, atan, asin, sqrt, pi, polyroots, findroot, diff, degrees

mp.dps = 50


def theta_of(m, beta, g):
    return atan(2 / tan(beta) * (m**2 * sin(beta)**2 - 1) / (m**2 * (g + cos(2 * beta)) + 2))


def state(m, beta, theta, g):
    mn2 = (m * sin(beta))**2
    p = (2 * g * mn2 - (g - 1)) / (g + 1)
    rho = (g + 1) * mn2 / ((g - 1) * mn2 + 2)
    t = p / rho
    mn2b = ((g - 1) * mn2 + 2) / (2 * g * mn2 - (g - 1))
    m2 = sqrt(mn2b) / sin(beta - theta)
    v = cos(beta) / cos(beta - theta)
    p0 = rho**(g / (g - 1)) * (1 / p)**(1 / (g - 1))
    return [beta, p, rho, t, v, m2, p0]


def shock_angles(m, theta, g):
    s2 = sin(theta)**2
    b = -(m**2 + 2) / m**2 - g * s2
    c = (2 * m**2 + 1) / m**4 + ((g + 1)**2 / 4 + (g - 1) / m**2) * s2
    d = -cos(theta)**2 / m**4
    roots = sorted(r.real for r in polyroots([1, b, c, d], maxsteps=200, extraprec=200))
    return asin(sqrt(roots[1])), asin(sqrt(roots[2]))


def max_point(m, g):
    lo, hi = asin(1 / m) + mpf(10)**-30, pi / 2 - mpf(10)**-30
    beta = findroot(lambda x: diff(lambda y: theta_of(m, y, g), x), (lo, hi), solver='anderson')
    return theta_of(m, beta, g), beta


def sonic_point(m, g, beta_max):
    def m2_less_one(beta):
        return state(m, beta, theta_of(m, beta, g), g)[5] - 1
    beta = findroot(m2_less_one, (asin(1 / m) + mpf(10)**-30, beta_max), solver='anderson')
    return theta_of(m, beta, g), beta


CASES = [  # (a, v1, chi degrees, gamma)
    (340, 680, 10, 1.4), (340, 680, 20, 1.4), (340, 1020, 20, 1.4), (340, 510, 5, 1.4),
    (100, 101, 0.05, 1.4), (1, 3000, 30, 1.4), (1, 3000, 0.5, 1.4), (1, 5, 30, 1.1),
    (1, 2, 15, 1.67), (1, 10, 4, 10), (1, 100, 45, 1.4), (1, 20, 1, 1.4),
]

for a, v1, chi, g in CASES:
    m = mpf(v1) / mpf(a)
    gm = mpf(g)
    th = mpf(chi) * pi / 180
    weak, strong = shock_angles(m, th, gm)
    tmax, bmax = max_point(m, gm)
    tson, bson = sonic_point(m, gm, bmax)
    rows = state(m, weak, th, gm) + state(m, strong, th, gm)
    rows[0] = degrees(rows[0])
    rows[7] = degrees(rows[7])
    vals = [degrees(asin(1 / m)), degrees(tmax), degrees(bmax), degrees(tson), degrees(bson)] + rows
    print("    {%s, %s, %s, %s, {%s}}," % (a, v1, repr(chi) + "L", g,
                                          ", ".join(mp.nstr(x, 25) + "L" for x in vals)))

# gamma a hair above 1, as the command line accepts it: the total-pressure
# ratio carries the exponent 1/(gamma - 1), and at high Mach numbers the strong
# shock stands within 1e-13 of normal with V2/V1 of the order of gamma - 1.
# Worked in 80 digits, so that neither the cancellation of that exponent nor
# the shock angle's nearness to 90 degrees costs any of the 25 printed. A
# value below the long double range is printed as 0, which it rounds to.
NEAR_ONE = [  # (a, v1, chi degrees, gamma)
    (1, 2, 1, 1 + 2**-52), (1, 3, 20, 1.000000000001), (1, 20, 10, 1.000000000001),
    (1, 1000000, 10, 1 + 2**-52), (1, 1000000, 45, 1.000000000001),
]


def long_double(x):
    return "0.0L" if x < mpf(2)**-16446 else mp.nstr(x, 25) + "L"


print()
with mp.workdps(80):
    for a, v1, chi, g in NEAR_ONE:
        m = mpf(v1) / mpf(a)
        gm = mpf(g)
        th = mpf(chi) * pi / 180
        weak, strong = shock_angles(m, th, gm)
        rows = state(m, weak, th, gm) + state(m, strong, th, gm)
        rows[0] = degrees(rows[0])
        rows[7] = degrees(rows[7])
        print("    {%s, %s, %s, %r, {%s}}," % (a, v1, repr(chi) + "L", g,
                                          ", ".join(long_double(x) for x in rows)))
